// The picture of a frame as it stands before its shade (the full-screen day and night shade) is blended, kept on the
// side for SDL's software renderer, whose picture stays between presents. While the shade alone fades, the frame is
// the kept picture put back, the shade blended anew and only what lies over it drawn: a copy of the surface instead of
// drawing the whole frame.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <vector>

#include "app/window/draw_commands.h"

class PictureUnderShade {
public:
    // Draws `data` into `picture` (the surface `renderer` draws into, made ready as for a whole frame, cleared),
    // keeping what it holds before the shade that begins at `shade`.
    void DrawKeeping(SDL_Renderer* renderer, const ImDrawData& data, SDL_Surface* picture, const DrawPlace& shade);
    // Draws `data` from the picture kept: put back, with `rects` drawn again in it (cleared to `background` first, and
    // the picture kept so), then the shade and what lies over it. Where the kept picture is as the frame's part before
    // the shade draws it outside `rects`, the pixels are those of the whole frame. False, with nothing drawn, when
    // none of the surface's size is kept.
    bool DrawOver(SDL_Renderer* renderer, const ImDrawData& data, SDL_Surface* picture, const DrawPlace& shade,
                  const std::vector<SDL_Rect>& rects, SDL_Color background);

private:
    void Keep(SDL_Renderer* renderer, const SDL_Surface* picture);
    std::vector<unsigned char> pixels_;
};
