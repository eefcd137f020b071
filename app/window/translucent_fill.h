// A translucent rectangle of one colour blended into a 32-bit surface, with the very arithmetic of SDL's own blended
// fill (SDL_RenderFillRect with SDL_BLENDMODE_BLEND on the software renderer): the source premultiplied by its alpha,
// each channel the destination's times (255 - alpha) / 255, rounded down, plus the source's. SDL does it one pixel at
// a time; this works on eight channels at once, several times faster over a full-screen shade.
#pragma once

#include <SDL.h>

// Blends `color` over `rect` of `surface` (within the surface's bounds; its clip rectangle is not looked at), as SDL's
// blended fill would.
// False, with nothing drawn, for a pixel format other than SDL_PIXELFORMAT_RGB888 and SDL_PIXELFORMAT_ARGB8888.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
