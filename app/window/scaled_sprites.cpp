/*
 * Keeps textures of sprites already scaled to the size they are drawn at, with their corners cut,
 * keyed by sprite address, size and radius. Get() returns a kept one or makes it on the spot.
 * Prepare() does the pixel work beforehand without a renderer, and Adopt() then turns the results
 * into textures. EndFrame() advances the frame counter that uses are stamped with and lets old
 * textures go.
 */
#include "app/window/scaled_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "app/window/rgba_texture.h"
#include "app/window/rounded_corners.h"
#include "engine/resources.h"

std::vector<unsigned char> ScalePixels(const std::vector<unsigned char>& src, int sw, int sh, int w, int h) {
    struct Tap {
        int first, second;  // byte offsets of the two texels (columns) or rows
        unsigned weight;    // of the second, out of 256
    };
    auto taps = [](int from, int to, int stride) {
        std::vector<Tap> out(static_cast<size_t>(to));
        const float k = static_cast<float>(from) / to;
        for (int i = 0; i < to; ++i) {
            // Maps the middle of an output pixel to source texels. From 4 to 2, pixel 0 lands at
            // 0.5 * 2 - 0.5 = 0.5, halfway between texels 0 and 1, so the weight is 128. The clamp
            // repeats the edge texel where enlarging would reach outside.
            const float at = std::clamp((i + 0.5f) * k - 0.5f, 0.0f, from - 1.0f);
            const int lo = static_cast<int>(at), hi = std::min(lo + 1, from - 1);
            out[static_cast<size_t>(i)] = {lo * stride, hi * stride,
                                           static_cast<unsigned>(std::lround((at - lo) * 256))};
        }
        return out;
    };
    // Columns step by one texel and rows by a whole source row, so both kinds of offset index
    // `texels` directly.
    const std::vector<Tap> columns = taps(sw, w, 1), rows = taps(sh, h, sw);
    // Two channels at a time in one word (red and blue, green and alpha), as 8.8 fixed point.
    auto mix = [](uint32_t a, uint32_t b, uint32_t w) {
        // The weights add up to 256, so a channel reaches at most 255 * 256, which fits its 16
        // bits and can't carry into its neighbour. Mixing 100 and 200 at weight 64 gives (19200 +
        // 12800) >> 8 = 125.
        const uint32_t pairs = ((a & 0x00FF00FF) * (256 - w) + (b & 0x00FF00FF) * w) >> 8 & 0x00FF00FF;
        const uint32_t others = (((a >> 8) & 0x00FF00FF) * (256 - w) + ((b >> 8) & 0x00FF00FF) * w) & 0xFF00FF00;
        return pairs | others;
    };
    std::vector<uint32_t> texels(src.size() / 4), mixed(static_cast<size_t>(w) * h);
    std::memcpy(texels.data(), src.data(), texels.size() * 4);
    uint32_t* o = mixed.data();
    for (const Tap& row : rows) {
        const uint32_t* top = texels.data() + row.first;
        const uint32_t* bottom = texels.data() + row.second;
        for (const Tap& col : columns)
            *o++ = mix(mix(top[col.first], top[col.second], col.weight),
                       mix(bottom[col.first], bottom[col.second], col.weight), row.weight);
    }
    std::vector<unsigned char> out(mixed.size() * 4);
    std::memcpy(out.data(), mixed.data(), out.size());
    return out;
}

SDL_Texture* ScaledSprites::Get(SDL_Renderer* renderer, Sprite& sprite, int w, int h, int radius) {
    if (auto it = textures_.find(std::make_tuple(&sprite, w, h, radius)); it != textures_.end()) {
        it->second.usedAt = frame_;
        return it->second.texture;
    }
    const std::vector<unsigned char> pixels = sprite.TakePixels();
    // Nothing is cached here, so the next call tries again.
    if (pixels.empty() || w <= 0 || h <= 0) return nullptr;
    return Make(renderer, sprite, w, h, radius, Shape(sprite, pixels, w, h, radius));
}

std::vector<unsigned char> ScaledSprites::Shape(const Sprite& sprite, const std::vector<unsigned char>& pixels, int w,
                                                int h, int radius) {
    std::vector<unsigned char> out =
        w == sprite.width && h == sprite.height ? pixels : ScalePixels(pixels, sprite.width, sprite.height, w, h);
    // Cut after scaling, so the radius is in output pixels.
    RoundCorners(out, w, h, radius);
    return out;
}

SDL_Texture* ScaledSprites::Make(SDL_Renderer* renderer, const Sprite& sprite, int w, int h, int radius,
                                 const std::vector<unsigned char>& pixels) {
    SDL_Texture* tex = MakeRgbaTexture(renderer, w, h, pixels.data());
    if (!tex) return nullptr;
    // Stamped with the current frame, so a texture made ahead of its first use isn't dropped at
    // once.
    textures_[std::make_tuple(&sprite, w, h, radius)] = {tex, frame_};
    return tex;
}

void ScaledSprites::Prepare(std::vector<Ahead>& ahead) {
    std::map<const Sprite*, std::vector<unsigned char>> decoded;
    for (Ahead& a : ahead) {
        // Each sprite is decoded once, however many sizes of it are asked for.
        auto [it, fresh] = decoded.try_emplace(a.sprite);
        if (fresh) it->second = a.sprite->DecodePixels();
        if (it->second.empty() || a.w <= 0 || a.h <= 0) continue;
        // Unscaled and uncut pixels are left with the sprite itself; a.pixels isn't filled, and
        // Adopt() passes over an entry where it is empty.
        if (a.w == a.sprite->width && a.h == a.sprite->height && a.radius == 0)
            a.sprite->ahead = it->second;
        else
            a.pixels = Shape(*a.sprite, it->second, a.w, a.h, a.radius);
    }
}

void ScaledSprites::Adopt(SDL_Renderer* renderer, std::vector<Ahead>& ahead) {
    // The exchange empties each entry, so its pixels are freed after the upload and a second call
    // makes nothing from it.
    for (Ahead& a : ahead)
        if (!a.pixels.empty()) Make(renderer, *a.sprite, a.w, a.h, a.radius, std::exchange(a.pixels, {}));
}

void ScaledSprites::EndFrame() {
    ++frame_;
    // Looking only every kKeepFrames frames, this drops a texture after more than one and at most
    // two such spans without use.
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(textures_, [this](auto& entry) {
        if (frame_ - entry.second.usedAt <= kKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void ScaledSprites::Clear() {
    for (auto& [key, kept] : textures_) SDL_DestroyTexture(kept.texture);
    textures_.clear();
}
