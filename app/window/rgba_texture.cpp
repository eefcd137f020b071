/*
 * Uploads tightly packed rows into a static texture the caller must destroy; nullptr means it
 * could not be created.
 */
#include "app/window/rgba_texture.h"

SDL_Texture* MakeRgbaTexture(SDL_Renderer* renderer, int w, int h, const unsigned char* pixels) {
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}
