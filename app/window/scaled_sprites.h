// Pictures for a renderer that copies textures without filtering them (the software one): a picture drawn at
// another size than its own gets a texture resized to that size once, filtered as OpenGL filters it, so that it
// is copied pixel for pixel instead of sampled; a picture with rounded corners gets them cut into its pixels.
// Textures of sizes no longer drawn are let go.
#pragma once

#include <SDL.h>

#include <map>
#include <tuple>
#include <vector>

struct Sprite;

// RGBA pixels of a `sw` x `sh` picture at `w` x `h`, each pixel's centre mixed from the four texels around it
// (bilinear, clamped at the edges), as OpenGL samples a picture drawn at another size.
std::vector<unsigned char> ScalePixels(const std::vector<unsigned char>& src, int sw, int sh, int w, int h);

class ScaledSprites {
public:
    // A picture asked for at a size before the first frame: decoded (and scaled) ahead on another thread.
    struct Ahead {
        Sprite* sprite;
        int w, h, radius;                   // radius: of the corners cut round (0: square)
        std::vector<unsigned char> pixels;  // at w x h once prepared
    };
    // Decodes and scales the pictures of `ahead` (on any thread, while nothing else uses them); a picture asked for
    // at its own size gets its pixels as the sprite's `ahead`.
    static void Prepare(std::vector<Ahead>& ahead);
    // The textures of what Prepare made.
    void Adopt(SDL_Renderer* renderer, std::vector<Ahead>& ahead);

    ScaledSprites() = default;
    ScaledSprites(const ScaledSprites&) = delete;
    ScaledSprites& operator=(const ScaledSprites&) = delete;
    ~ScaledSprites() { Clear(); }

    // The texture of `sprite` at `w` x `h` pixels with its corners rounded by `radius` pixels (nullptr when the
    // picture cannot be decoded).
    SDL_Texture* Get(SDL_Renderer* renderer, Sprite& sprite, int w, int h, int radius);
    // After a frame: the textures not drawn during many frames are destroyed.
    void EndFrame();
    void Clear();
    size_t size() const { return textures_.size(); }

private:
    // The pixels of `sprite` (decoded at its own size) as a texture at w x h with rounded corners.
    static std::vector<unsigned char> Shape(const Sprite& sprite, const std::vector<unsigned char>& pixels, int w,
                                            int h, int radius);
    SDL_Texture* Make(SDL_Renderer* renderer, const Sprite& sprite, int w, int h, int radius,
                      const std::vector<unsigned char>& pixels);
    struct Kept {
        SDL_Texture* texture;
        long long usedAt;
    };
    static constexpr long long kKeepFrames = 600;
    std::map<std::tuple<const Sprite*, int, int, int>, Kept> textures_;
    long long frame_ = 0;
};
