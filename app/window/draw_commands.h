// Hands ImGui's draw data to an SDL renderer, one SDL_RenderGeometryRaw call a draw command, each given only the
// vertices its own indices use. (The backend shipped with the library passes every command the whole rest of its
// list's vertex buffer, which SDL then checks vertex by vertex: a frame of many commands cost their number times the
// list's length.)
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <vector>

// A place in a frame's draw data: index `element` of command `command` of list `list`.
struct DrawPlace {
    int list = 0, command = 0;
    unsigned element = 0;
};

// Draws `data` with `renderer`, each command clipped to its rectangle (and to `within`, when given: only the
// commands that reach into it are drawn); the renderer's viewport and clip rectangle are as they were afterwards.
// `picture`, when given, is the surface a software renderer draws into: large translucent rectangles of one colour
// are then blended straight into it, with the pixels SDL's blended fill gives (translucent_fill.h), faster.
// `from` and `to`, when given, draw only the part of the frame between them (each a large rectangle's first index, or
// a command's): with `picture` blended into, the two parts drawn one after the other give the pixels of the whole.
void DrawCommands(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect* within = nullptr,
                  SDL_Surface* picture = nullptr, const DrawPlace* from = nullptr, const DrawPlace* to = nullptr);
// Draws `data` (up to `to`, when given) again only within `rects` (which do not overlap), each cleared to
// `background` first, over the picture the renderer's target holds: where the rest of the picture is as `data` draws
// it, the pixels come out as a whole frame drawn over a clear would give.
void RedrawWithin(SDL_Renderer* renderer, const ImDrawData& data, const std::vector<SDL_Rect>& rects,
                  SDL_Color background, SDL_Surface* picture = nullptr, const DrawPlace* to = nullptr);
// Whether the six indices at `at` are a large rectangle of one colour on whole pixels, as ImGui makes a filled
// rectangle (four vertices of its own, corners clockwise from the top left), and which. SDL's software renderer
// takes such a pair of triangles for a rectangle and fills it with its blended fill.
bool LargeRectangle(const ImDrawIdx* at, const ImDrawVert* vertices, SDL_Rect* rect, SDL_Color* color);
