// DrawCommands draws each command with its own vertices: a command whose indices start far into the vertex buffer
// (the second of two shapes) lands where its vertices say, each clipped to its own rectangle.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include "app/window/draw_commands.h"

namespace {
Uint32 PixelAt(SDL_Surface* s, int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }

TEST(DrawCommandsTest, EachCommandDrawsItsOwnShapeInsideItsClipRectangle) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(64, 32);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    dl->PushTextureID(nullptr);
    dl->PushClipRect(ImVec2(0, 0), ImVec2(16, 32));  // the red square's right half is clipped away
    dl->AddRectFilled(ImVec2(0, 0), ImVec2(32, 16), IM_COL32(255, 0, 0, 255));
    dl->PopClipRect();
    dl->PushClipRect(ImVec2(32, 0), ImVec2(64, 32));  // the green one, drawn from vertices 4 to 7
    dl->AddRectFilled(ImVec2(40, 16), ImVec2(56, 32), IM_COL32(0, 255, 0, 255));
    dl->PopClipRect();
    dl->PopTextureID();
    ImGui::Render();
    ASSERT_EQ(ImGui::GetDrawData()->CmdLists[0]->CmdBuffer.Size, 2);

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawCommands(renderer, *ImGui::GetDrawData());
    SDL_RenderPresent(renderer);
    const struct {
        int x, y;
        Uint32 argb;
    } expected[] = {
        {4, 4, 0xFFFF0000},    // red, inside its clip
        {24, 4, 0xFF000000},   // red's clipped half
        {4, 24, 0xFF000000},   // below red
        {48, 24, 0xFF00FF00},  // green, where its own vertices put it
        {48, 4, 0xFF000000},   // above green
        {36, 24, 0xFF000000},  // left of green
    };
    for (const auto& e : expected) EXPECT_EQ(PixelAt(surface, e.x, e.y), e.argb) << e.x << "," << e.y;
    SDL_Rect clip{1, 1, 1, 1};
    SDL_RenderGetClipRect(renderer, &clip);
    EXPECT_TRUE(SDL_RectEmpty(&clip)) << "the renderer's clip rectangle is as it was";

    ImGui::DestroyContext();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
}  // namespace
