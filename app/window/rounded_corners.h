// Rounded corners for a renderer that fills triangles pixel by pixel (the software one), where a rounded shape
// costs many times a plain rectangle: the corners are made once as small textures of a quarter disc's coverage,
// and rounded pictures get their corners cut into their pixels, so that every piece is a rectangle the renderer
// copies or fills on its fast paths.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <array>
#include <map>
#include <vector>

// How much of each pixel of an r x r square a disc of radius r centred on its bottom-right corner covers, 0..255
// (row by row, from the top-left pixel, which the disc misses).
std::vector<unsigned char> QuarterDisc(int radius);

// Cuts rounded corners of `radius` pixels into RGBA pixels (w x h): their alpha is scaled by the coverage.
void RoundCorners(std::vector<unsigned char>& rgba, int w, int h, int radius);

// Filled rectangles with rounded corners: three rectangles and four tinted corner textures.
class RoundedFill {
public:
    RoundedFill() = default;
    RoundedFill(const RoundedFill&) = delete;
    RoundedFill& operator=(const RoundedFill&) = delete;
    ~RoundedFill() { Clear(); }

    // Draws [p0, p1] (whole pixels) filled with `color`, its corners rounded by `radius` pixels.
    void Fill(ImDrawList* dl, SDL_Renderer* renderer, ImVec2 p0, ImVec2 p1, ImU32 color, float radius);
    void Clear();

private:
    // The corner textures of a radius: top-left, top-right, bottom-left, bottom-right.
    const std::array<SDL_Texture*, 4>& Corners(SDL_Renderer* renderer, int radius);
    std::map<int, std::array<SDL_Texture*, 4>> corners_;
};
