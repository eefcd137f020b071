#include "app/window/picture_under_shade.h"

#include <cstddef>
#include <cstring>

namespace {
std::size_t Bytes(const SDL_Surface* picture) { return static_cast<std::size_t>(picture->pitch) * picture->h; }

// Whether DrawCommands blends the shade into the surface itself, and so draws the frame in the same parts whether it
// stops at the shade or not (SDL, given the triangles, would pair them from where each call begins).
bool BlendsShade(SDL_Renderer* renderer) {
    float x = 1, y = 1;
    SDL_RenderGetScale(renderer, &x, &y);
    return x == 1 && y == 1 && !SDL_GetRenderTarget(renderer);
}
}  // namespace

void PictureUnderShade::DrawKeeping(SDL_Renderer* renderer, const ImDrawData& data, SDL_Surface* picture,
                                    const DrawPlace& shade) {
    if (!BlendsShade(renderer)) {
        pixels_.clear();
        return DrawCommands(renderer, data, nullptr, picture);
    }
    DrawCommands(renderer, data, nullptr, picture, nullptr, &shade);
    Keep(renderer, picture);
    DrawCommands(renderer, data, nullptr, picture, &shade);
}

bool PictureUnderShade::DrawOver(SDL_Renderer* renderer, const ImDrawData& data, SDL_Surface* picture,
                                 const DrawPlace& shade, const std::vector<SDL_Rect>& rects, SDL_Color background) {
    if (pixels_.size() != Bytes(picture) || SDL_MUSTLOCK(picture) || !BlendsShade(renderer)) return false;
    SDL_RenderFlush(renderer);  // nothing SDL holds back lands over the picture put back
    std::memcpy(picture->pixels, pixels_.data(), pixels_.size());
    if (!rects.empty()) {
        RedrawWithin(renderer, data, rects, background, picture, &shade);
        Keep(renderer, picture);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    DrawCommands(renderer, data, nullptr, picture, &shade);
    return true;
}

void PictureUnderShade::Keep(SDL_Renderer* renderer, const SDL_Surface* picture) {
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(picture)) return pixels_.clear();
    const auto* pixels = static_cast<const unsigned char*>(picture->pixels);
    pixels_.assign(pixels, pixels + Bytes(picture));
}
