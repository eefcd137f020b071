// Redrawing only where a frame changed gives the pixels of the whole frame drawn anew, in SDL's software renderer:
// a shape recoloured, moved, added or removed, under and over a full-screen translucent shade drawn in one command
// with them. And the damage stays where the change is.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <functional>
#include <vector>

#include "app/window/draw_commands.h"
#include "app/window/frame_damage.h"

namespace {
constexpr int kW = 320, kH = 180;
constexpr SDL_Color kBackground{24, 20, 18, 255};

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void DrawWhole(const ImDrawData& data) const {
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        DrawCommands(renderer, data);
        SDL_RenderPresent(renderer);
    }
    std::vector<Uint32> Pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + kW * kH};
    }
};

// A frame of shapes without a texture, as the software renderer's frames draw them: a card, a shade over the whole
// output and two small shapes after it, all in one command.
struct Scene {
    ImU32 badge = IM_COL32(200, 60, 40, 255);
    float barWidth = 60;
    ImU32 shade = IM_COL32(0, 0, 0, 90);
    bool extra = false;
};

void Build(const Scene& s) {
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    dl->PushTextureID(nullptr);
    dl->AddRectFilled(ImVec2(10, 10), ImVec2(150, 90), IM_COL32(240, 230, 210, 255), 8);
    dl->AddRectFilled(ImVec2(20, 60), ImVec2(20 + s.barWidth, 70), IM_COL32(40, 160, 120, 255), 3);
    dl->AddRectFilled(ImVec2(0, 0), ImVec2(kW, kH), s.shade);
    dl->AddCircleFilled(ImVec2(250, 40), 12, s.badge);
    if (s.extra) dl->AddRectFilled(ImVec2(200, 120), ImVec2(230, 150), IM_COL32(90, 90, 200, 200), 4);
    dl->AddTriangleFilled(ImVec2(280, 150), ImVec2(300, 170), ImVec2(260, 170), IM_COL32(250, 250, 250, 255));
    dl->PopTextureID();
    ImGui::Render();
}

TEST(FrameDamageTest, RedrawingTheDamageGivesTheWholeFramesPixels) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(kW, kH);
    unsigned char* atlas = nullptr;
    int aw = 0, ah = 0;
    io.Fonts->GetTexDataAsRGBA32(&atlas, &aw, &ah);

    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        bool whole;      // the whole frame is to be drawn
        SDL_Rect where;  // else the damage lies within this
    };
    const Case cases[] = {
        {"a shape over the shade recoloured",
         [](Scene& s) { s.badge = IM_COL32(40, 60, 200, 255); },
         false,
         {230, 20, 40, 40}},
        {"a bar under the shade grown", [](Scene& s) { s.barWidth = 110; }, false, {10, 50, 130, 30}},
        {"a shape added", [](Scene& s) { s.extra = true; }, false, {190, 110, 50, 50}},
        {"the shade darkened", [](Scene& s) { s.shade = IM_COL32(0, 0, 0, 120); }, true, {}},
    };
    for (const Case& c : cases) {
        Target partial, whole;
        FrameDamage damage;
        std::vector<SDL_Rect> rects;
        Scene scene;
        Build(scene);
        EXPECT_FALSE(damage.Find(*ImGui::GetDrawData(), kW, kH, &rects)) << "nothing kept yet";
        partial.DrawWhole(*ImGui::GetDrawData());
        damage.Keep();

        c.apply(scene);
        Build(scene);
        const bool found = damage.Find(*ImGui::GetDrawData(), kW, kH, &rects);
        EXPECT_EQ(!found, c.whole) << c.change;
        if (found) {
            RedrawWithin(partial.renderer, *ImGui::GetDrawData(), rects, kBackground);
            SDL_RenderPresent(partial.renderer);
            ASSERT_FALSE(rects.empty()) << c.change;
            for (const SDL_Rect& r : rects) {
                SDL_Rect inside;
                EXPECT_TRUE(SDL_IntersectRect(&r, &c.where, &inside) && SDL_RectEquals(&inside, &r))
                    << c.change << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
            }
        } else {
            partial.DrawWhole(*ImGui::GetDrawData());
        }
        whole.DrawWhole(*ImGui::GetDrawData());
        EXPECT_EQ(partial.Pixels(), whole.Pixels()) << c.change;

        Build(scene);  // the same frame again
        damage.Keep();
        EXPECT_TRUE(damage.Find(*ImGui::GetDrawData(), kW, kH, &rects)) << c.change;
        EXPECT_TRUE(rects.empty()) << c.change << ": an unchanged frame has no damage";
    }
    ImGui::DestroyContext();
}
}  // namespace
