#include "app/window/draw_commands.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
// The command's clip rectangle in the renderer's pixels, within an output of `width` x `height`; false when nothing
// of it is left.
bool ClipInPixels(const ImDrawCmd& cmd, ImVec2 offset, ImVec2 scale, int width, int height, SDL_Rect* out) {
    const float x0 = std::max(0.0f, (cmd.ClipRect.x - offset.x) * scale.x);
    const float y0 = std::max(0.0f, (cmd.ClipRect.y - offset.y) * scale.y);
    const float x1 = std::min(static_cast<float>(width), (cmd.ClipRect.z - offset.x) * scale.x);
    const float y1 = std::min(static_cast<float>(height), (cmd.ClipRect.w - offset.y) * scale.y);
    if (x1 <= x0 || y1 <= y0) return false;
    *out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

// One command: its vertices from the lowest index it uses to the highest, its indices counted from the lowest.
void DrawCommand(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& cmd,
                 std::vector<ImDrawIdx>& rebased) {
    const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
    const auto [low, high] = std::minmax_element(indices, indices + cmd.ElemCount);
    const ImDrawIdx first = *low;
    if (first != 0) {
        rebased.assign(indices, indices + cmd.ElemCount);
        for (ImDrawIdx& i : rebased) i = static_cast<ImDrawIdx>(i - first);
        indices = rebased.data();
    }
    const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset + first;
    const auto* bytes = reinterpret_cast<const char*>(vertices);
    SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                          reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                          reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                          reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                          *high - first + 1, indices, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
}
}  // namespace

void DrawCommands(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect* within) {
    // A scale the renderer applies itself is not applied twice.
    float rendererX = 1, rendererY = 1;
    SDL_RenderGetScale(renderer, &rendererX, &rendererY);
    const ImVec2 scale(rendererX == 1 ? data.FramebufferScale.x : 1, rendererY == 1 ? data.FramebufferScale.y : 1);
    const int width = static_cast<int>(data.DisplaySize.x * scale.x);
    const int height = static_cast<int>(data.DisplaySize.y * scale.y);
    if (width <= 0 || height <= 0) return;

    SDL_Rect viewport, clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    std::vector<ImDrawIdx> rebased;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) {
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
                    SDL_RenderSetViewport(renderer, nullptr);
                    SDL_RenderSetClipRect(renderer, nullptr);
                } else {
                    cmd.UserCallback(&list, &cmd);
                }
                continue;
            }
            SDL_Rect r;
            if (cmd.ElemCount == 0 || !ClipInPixels(cmd, data.DisplayPos, scale, width, height, &r)) continue;
            if (within && !SDL_IntersectRect(&r, within, &r)) continue;
            SDL_RenderSetClipRect(renderer, &r);
            DrawCommand(renderer, list, cmd, rebased);
        }
    }
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

void RedrawWithin(SDL_Renderer* renderer, const ImDrawData& data, const std::vector<SDL_Rect>& rects,
                  SDL_Color background) {
    for (const SDL_Rect& r : rects) {
        SDL_RenderSetClipRect(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);  // as a clear, within the rectangle
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        DrawCommands(renderer, data, &r);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}
