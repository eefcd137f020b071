// Hands ImGui's draw data to an SDL renderer, one SDL_RenderGeometryRaw call a draw command, each given only the
// vertices its own indices use. (The backend shipped with the library passes every command the whole rest of its
// list's vertex buffer, which SDL then checks vertex by vertex: a frame of many commands cost their number times the
// list's length.)
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <vector>

// Draws `data` with `renderer`, each command clipped to its rectangle (and to `within`, when given: only the
// commands that reach into it are drawn); the renderer's viewport and clip rectangle are as they were afterwards.
// `picture`, when given, is the surface a software renderer draws into: large translucent rectangles of one colour
// are then blended straight into it, with the pixels SDL's blended fill gives (translucent_fill.h), faster.
void DrawCommands(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect* within = nullptr,
                  SDL_Surface* picture = nullptr);
// Draws `data` again only within `rects` (which do not overlap), each cleared to `background` first, over the picture
// the renderer's target holds: where the rest of the picture is as `data` draws it, the pixels come out as a whole
// frame drawn over a clear would give.
void RedrawWithin(SDL_Renderer* renderer, const ImDrawData& data, const std::vector<SDL_Rect>& rects,
                  SDL_Color background, SDL_Surface* picture = nullptr);
