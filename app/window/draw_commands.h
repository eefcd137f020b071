// Hands ImGui's draw data to an SDL renderer, one SDL_RenderGeometryRaw call a draw command, each given only the
// vertices its own indices use. (The backend shipped with the library passes every command the whole rest of its
// list's vertex buffer, which SDL then checks vertex by vertex: a frame of many commands cost their number times the
// list's length.)
#pragma once

#include <SDL.h>
#include <imgui.h>

// Draws `data` with `renderer`, each command clipped to its rectangle; the renderer's viewport and clip rectangle are
// as they were afterwards.
void DrawCommands(SDL_Renderer* renderer, const ImDrawData& data);
