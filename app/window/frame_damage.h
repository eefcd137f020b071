// Where a frame differs from the one on screen. Each draw command of a frame is summed up as a hash of what it draws
// (its clip rectangle, texture and the vertices its indices use) and the box of pixels it covers; two frames' lists
// are matched in order, and the boxes of the commands found in only one of them are the damage. Redrawing just those
// rectangles over the kept picture gives the same pixels as drawing the whole frame, where the picture on screen
// stays between presents (SDL's software renderer).
#pragma once

#include <SDL.h>
#include <imgui.h>

#include "app/window/draw_commands.h"

#include <cstdint>
#include <vector>

class FrameDamage {
public:
    // The rectangles (renderer pixels, an output of `width` x `height`) in which the frame of `data` differs from
    // the frame kept; false when the whole frame is to be drawn (none kept, another size, or most of it changed).
    // The frame is noted, for Keep().
    bool Find(const ImDrawData& data, int width, int height, std::vector<SDL_Rect>* rects);
    // The frame last passed to Find() is now the picture on screen.
    void Keep();
    // The picture on screen is unknown, and so is the one kept under the shade.
    void Forget() { shownKnown_ = underKnown_ = false; }

    // The frame last passed to Find() has a shade: a rectangle of one colour over the whole output, the last one
    // (the day and night shade), which begins at the place given. What lies under it is kept as a picture of its
    // own, so that while the shade alone fades only it and what is drawn over it are drawn.
    const DrawPlace* Shade() const { return buildingShade_ < 0 ? nullptr : &shadePlace_; }
    // The rectangles in which the pieces of that frame before its shade differ from those under the picture kept;
    // false when none is kept, of another size, or most of it changed.
    bool FindUnder(std::vector<SDL_Rect>* rects) const;
    // The picture under the shade of the frame last passed to Find() is now kept.
    void KeepUnder();

    struct Piece {
        std::uint64_t hash;
        float x0, y0, x1, y1;  // the pixels it may touch
    };

private:
    std::vector<Piece> shown_, building_, under_;
    int shownWidth_ = 0, shownHeight_ = 0, buildingWidth_ = 0, buildingHeight_ = 0, underWidth_ = 0, underHeight_ = 0;
    bool shownKnown_ = false, underKnown_ = false;
    int buildingShade_ = -1;  // the index of the shade among the pieces of the frame building, or -1
    DrawPlace shadePlace_;
};
