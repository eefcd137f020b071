// A texture of RGBA pixels (w * h * 4 bytes, row by row) that blends with what is under it.
#pragma once

#include <SDL.h>

SDL_Texture* MakeRgbaTexture(SDL_Renderer* renderer, int w, int h, const unsigned char* pixels);
