/*
 * Walks ImGui's command lists in order and sends each command's triangles to SDL, clipped to the
 * command's rectangle. When a software renderer's surface is given, DrawCommand picks out large
 * plain rectangles and blends them straight into it, flushing SDL before each so the drawing order
 * holds. RedrawWithin repeats the walk for single rectangles of the picture, after clearing each
 * one. The renderer's blend mode, scale and target decide whether the direct blending may be used
 * at all.
 */
#include "app/window/draw_commands.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "app/window/translucent_fill.h"

namespace {
// The command's clip rectangle in the renderer's pixels, within an output of `width` x `height`; false when nothing
// of it is left.
bool ClipInPixels(const ImDrawCmd& cmd, ImVec2 offset, ImVec2 scale, int width, int height, SDL_Rect* out) {
    // Takes away the display's origin, scales, and cuts to the output: with origin 0 and scale 2,
    // a clip from x 10 to 20 becomes pixels 20 to 40.
    const float x0 = std::max(0.0f, (cmd.ClipRect.x - offset.x) * scale.x);
    const float y0 = std::max(0.0f, (cmd.ClipRect.y - offset.y) * scale.y);
    const float x1 = std::min(static_cast<float>(width), (cmd.ClipRect.z - offset.x) * scale.x);
    const float y1 = std::min(static_cast<float>(height), (cmd.ClipRect.w - offset.y) * scale.y);
    if (x1 <= x0 || y1 <= y0) return false;
    *out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

// Draws indices [from, to) of a command: the vertices from the lowest index they use to the highest, the indices
// counted from the lowest.
void DrawIndices(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& cmd, unsigned from, unsigned to,
                 std::vector<ImDrawIdx>& rebased) {
    // DrawCommand asks for an empty range when a rectangle starts the command or ends it; the
    // lowest and highest index below need at least one element.
    if (from >= to) return;
    const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset + from;
    const unsigned count = to - from;
    const auto [low, high] = std::minmax_element(indices, indices + count);
    const ImDrawIdx first = *low;
    // Indices 40 41 42 40 42 43 become 0 1 2 0 2 3 and the vertices start at 40, so SDL is given 4
    // of them. Indices that already start at 0 are used where they are.
    if (first != 0) {
        rebased.assign(indices, indices + count);
        for (ImDrawIdx& i : rebased) i = static_cast<ImDrawIdx>(i - first);
        indices = rebased.data();
    }
    const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset + first;
    const auto* bytes = reinterpret_cast<const char*>(vertices);
    // Position, colour and texture coordinates lie interleaved in ImDrawVert, so all three
    // pointers step by the size of a whole vertex.
    SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                          reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                          reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                          reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                          *high - first + 1, indices, static_cast<int>(count), sizeof(ImDrawIdx));
}

}  // namespace

bool LargeRectangle(const ImDrawIdx* at, const ImDrawVert* vertices, SDL_Rect* rect, SDL_Color* color) {
    constexpr int kLeastArea = 128 * 128;  // smaller ones are left to SDL: little to gain
    const ImDrawIdx a = at[0];
    // Two triangles sharing the diagonal from corner a to a + 2; any other order of indices is not
    // taken for a rectangle.
    if (at[1] != a + 1 || at[2] != a + 2 || at[3] != a || at[4] != a + 2 || at[5] != a + 3) return false;
    const ImDrawVert* v = vertices + a;
    if (v[1].col != v[0].col || v[2].col != v[0].col || v[3].col != v[0].col) return false;
    const float x0 = v[0].pos.x, y0 = v[0].pos.y, x1 = v[2].pos.x, y1 = v[2].pos.y;
    // Corners 0 and 2 give the extent, and the other two must complete it exactly, which rules out
    // slanted shapes.
    if (v[1].pos.x != x1 || v[1].pos.y != y0 || v[3].pos.x != x0 || v[3].pos.y != y1) return false;
    if (x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) || y1 != std::floor(y1)) return false;
    // The area counts, not each side: 256 x 64 reaches the 16384 needed, 200 x 80 does not.
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) < kLeastArea) return false;
    *rect = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    std::memcpy(color, &v[0].col, sizeof *color);  // ImGui's colour bytes are red, green, blue, alpha
    return true;
}

namespace {
// Indices [begin, end) of one command. Drawn into `picture` (the software renderer's own surface), its large
// translucent rectangles without a texture (a full-screen shade) are blended here, the rest by SDL around them in the
// same order.
void DrawCommand(SDL_Renderer* renderer, const ImDrawList& list, const ImDrawCmd& cmd, unsigned begin, unsigned end,
                 const SDL_Rect& clip, SDL_Surface* picture, std::vector<ImDrawIdx>& rebased) {
    // The first index not drawn yet. Everything before it is on the picture, or handed to SDL, or
    // outside the clip.
    unsigned drawn = begin;
    if (picture && !cmd.GetTexID()) {
        const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
        const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
        SDL_Rect rect, within;
        SDL_Color color;
        // Steps by one triangle, since a rectangle may begin after any number of them; the last
        // start tried still leaves six indices.
        for (unsigned i = begin; i + 6 <= end; i += 3) {
            if (!LargeRectangle(indices + i, vertices, &rect, &color)) continue;
            DrawIndices(renderer, list, cmd, drawn, i, rebased);
            SDL_RenderFlush(renderer);  // what SDL holds back lands first
            // A rectangle outside the clip needs no drawing; one that BlendFill turns down goes to
            // SDL like the rest.
            if (SDL_IntersectRect(&rect, &clip, &within) && !BlendFill(picture, within, color))
                DrawIndices(renderer, list, cmd, i, i + 6, rebased);
            drawn = i + 6;
            // Together with the loop's own step this passes both triangles: a rectangle found at 6
            // continues the search at 12.
            i += 3;
        }
    }
    DrawIndices(renderer, list, cmd, drawn, end, rebased);
}
}  // namespace

void DrawCommands(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect* within, SDL_Surface* picture,
                  const DrawPlace* from, const DrawPlace* to) {
    // A scale the renderer applies itself is not applied twice.
    float rendererX = 1, rendererY = 1;
    SDL_RenderGetScale(renderer, &rendererX, &rendererY);
    // With a renderer scale of 2 the factor here is 1, and SDL does the enlarging; each axis is
    // decided by itself.
    const ImVec2 scale(rendererX == 1 ? data.FramebufferScale.x : 1, rendererY == 1 ? data.FramebufferScale.y : 1);
    const int width = static_cast<int>(data.DisplaySize.x * scale.x);
    const int height = static_cast<int>(data.DisplaySize.y * scale.y);
    if (width <= 0 || height <= 0) return;
    // Stays at no blending if the query fails, which turns the direct blending off below.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    // The rectangles are blended here only where their vertices are the surface's pixels.
    if (rendererX != 1 || rendererY != 1 || mode != SDL_BLENDMODE_BLEND || SDL_GetRenderTarget(renderer))
        picture = nullptr;

    SDL_Rect viewport, clip;
    // Whether clipping was on is kept apart from the rectangle, so that the end can switch it off
    // again instead of setting a rectangle.
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    std::vector<ImDrawIdx> rebased;
    // Places are ordered by list first and by command within a list; the element matters only
    // inside the place's own command.
    const auto before = [](const DrawPlace& p, int n, int c) { return n < p.list || (n == p.list && c < p.command); };
    const auto past = [](const DrawPlace& p, int n, int c) { return n > p.list || (n == p.list && c > p.command); };
    for (int n = from ? from->list : 0; n < data.CmdListsCount && !(to && past(*to, n, 0)); ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        for (int c = 0; c < list.CmdBuffer.Size && !(to && past(*to, n, c)); ++c) {
            if (from && before(*from, n, c)) continue;
            const ImDrawCmd& cmd = list.CmdBuffer[c];
            // With from at list 1, command 2, element 6, that command starts at index 6, earlier
            // ones are skipped and later ones start at 0. The end is cut in the same way by to.
            const unsigned begin = from && n == from->list && c == from->command ? from->element : 0;
            const unsigned end = to && n == to->list && c == to->command ? to->element : cmd.ElemCount;
            if (cmd.UserCallback) {
                if (begin > 0 || end < cmd.ElemCount) continue;
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
                    SDL_RenderSetViewport(renderer, nullptr);
                    SDL_RenderSetClipRect(renderer, nullptr);
                } else {
                    cmd.UserCallback(&list, &cmd);
                }
                continue;
            }
            SDL_Rect r;
            if (begin >= end || !ClipInPixels(cmd, data.DisplayPos, scale, width, height, &r)) continue;
            // Narrows r in place, so both SDL's clip and the direct blending keep to the smaller
            // rectangle.
            if (within && !SDL_IntersectRect(&r, within, &r)) continue;
            SDL_RenderSetClipRect(renderer, &r);
            DrawCommand(renderer, list, cmd, begin, end, r, picture, rebased);
        }
    }
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
}

void RedrawWithin(SDL_Renderer* renderer, const ImDrawData& data, const std::vector<SDL_Rect>& rects,
                  SDL_Color background, SDL_Surface* picture, const DrawPlace* to) {
    for (const SDL_Rect& r : rects) {
        SDL_RenderSetClipRect(renderer, &r);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);  // as a clear, within the rectangle
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(renderer, &r);
        // Blending must be back on before the call below: DrawCommands reads this mode and gives
        // up the direct blending under any other.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        DrawCommands(renderer, data, &r, picture, nullptr, to);
    }
    // DrawCommands restores the clip it found, which is the last rectangle, so clipping is
    // switched off here.
    SDL_RenderSetClipRect(renderer, nullptr);
}
