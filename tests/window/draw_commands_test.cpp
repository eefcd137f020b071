// Handing ImGui's frames to SDL's software renderer. DrawCommands draws each command with its own vertices: a command
// whose indices start far into the vertex buffer (the second of two shapes) lands where its vertices say, clipped to
// its own rectangle. Redrawing only where a frame changed (FrameDamage, RedrawWithin) gives the pixels of the whole
// frame drawn anew: a shape recoloured, moved, added, under and over a full-screen translucent shade drawn in one
// command with them; and the damage stays where the change is. While the shade fades, the picture kept under it
// (PictureUnderShade) put back, with what changed under the shade drawn again in it, gives the whole frame's pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>

#include <functional>
#include <vector>

#include "app/window/draw_commands.h"
#include "app/window/frame_damage.h"
#include "app/window/picture_under_shade.h"

namespace {
constexpr SDL_Color kBackground{24, 20, 18, 255};

// A surface drawn by a software renderer.
struct Target {
    int w, h;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Target(int width, int height)
        : w(width),
          h(height),
          surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // With `ownBlend` the large translucent rectangles are blended into the surface by DrawCommands, as the window
    // does; else SDL draws everything.
    void DrawWhole(const ImDrawData& data, bool ownBlend = true) const {
        SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        DrawCommands(renderer, data, nullptr, ownBlend ? surface : nullptr);
        SDL_RenderPresent(renderer);
    }
    std::vector<Uint32> Pixels() const {
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + w * h};
    }
    Uint32 PixelAt(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// An ImGui context for frames of `w` x `h`, its font atlas built.
struct ImGuiFrames {
    ImGuiFrames(int w, int h) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
        unsigned char* pixels = nullptr;
        int aw = 0, ah = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &aw, &ah);
    }
    ~ImGuiFrames() { ImGui::DestroyContext(); }
};

TEST(DrawCommandsTest, EachCommandDrawsItsOwnShapeInsideItsClipRectangle) {
    Target target(64, 32);
    ASSERT_NE(target.renderer, nullptr);
    ImGuiFrames frames(64, 32);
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

    target.DrawWhole(*ImGui::GetDrawData());
    const Uint32 kBack = 0xFF181412;  // the background, as ARGB
    const struct {
        int x, y;
        Uint32 argb;
    } expected[] = {
        {4, 4, 0xFFFF0000},    // red, inside its clip
        {24, 4, kBack},        // red's clipped half
        {4, 24, kBack},        // below red
        {48, 24, 0xFF00FF00},  // green, where its own vertices put it
        {48, 4, kBack},        // above green
        {36, 24, kBack},       // left of green
    };
    for (const auto& e : expected) EXPECT_EQ(target.PixelAt(e.x, e.y), e.argb) << e.x << "," << e.y;
    SDL_Rect clip{1, 1, 1, 1};
    SDL_RenderGetClipRect(target.renderer, &clip);
    EXPECT_TRUE(SDL_RectEmpty(&clip)) << "the renderer's clip rectangle is as it was";
}

constexpr int kW = 320, kH = 180;

// A frame of shapes without a texture, as the software renderer's frames draw them: a card, a shade over the whole
// output and two small shapes after it, all in one command.
struct Scene {
    ImU32 badge = IM_COL32(200, 60, 40, 255);
    float barWidth = 60;
    ImU32 shade = IM_COL32(0, 0, 0, 90);
    bool extra = false;
    ImVec2 clipTo{kW, kH};
};

void Build(const Scene& s) {
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    dl->PushTextureID(nullptr);
    dl->PushClipRect(ImVec2(0, 0), s.clipTo);
    dl->AddRectFilled(ImVec2(10, 10), ImVec2(150, 90), IM_COL32(240, 230, 210, 255), 8);
    dl->AddRectFilled(ImVec2(20, 60), ImVec2(20 + s.barWidth, 70), IM_COL32(40, 160, 120, 255), 3);
    dl->AddRectFilled(ImVec2(0, 0), ImVec2(kW, kH), s.shade);
    dl->AddCircleFilled(ImVec2(250, 40), 12, s.badge);
    if (s.extra) dl->AddRectFilled(ImVec2(200, 120), ImVec2(230, 150), IM_COL32(90, 90, 200, 200), 4);
    dl->AddTriangleFilled(ImVec2(280, 150), ImVec2(300, 170), ImVec2(260, 170), IM_COL32(250, 250, 250, 255));
    dl->PopClipRect();
    dl->PopTextureID();
    ImGui::Render();
}

// The shade, blended into the surface by DrawCommands between the shapes SDL draws before and after it in the same
// command, gives the pixels SDL gives drawing the whole command itself; at any alpha, and where a clip rectangle cuts
// the shade.
TEST(DrawCommandsTest, AShadeBlendedIntoTheSurfaceGivesSdlsOwnPixels) {
    ImGuiFrames frames(kW, kH);
    for (const ImU32 shade :
         {IM_COL32(0, 0, 0, 0), IM_COL32(0, 0, 0, 1), IM_COL32(0, 0, 0, 90), IM_COL32(0, 0, 0, 128),
          IM_COL32(0, 0, 0, 254), IM_COL32(0, 0, 0, 255), IM_COL32(30, 90, 200, 77), IM_COL32(255, 255, 255, 160)}) {
        for (const bool clipped : {false, true}) {
            Scene scene;
            scene.shade = shade;
            scene.extra = true;
            if (clipped) scene.clipTo = ImVec2(203, 141);
            Build(scene);
            Target own(kW, kH), sdl(kW, kH);
            own.DrawWhole(*ImGui::GetDrawData(), true);
            sdl.DrawWhole(*ImGui::GetDrawData(), false);
            EXPECT_EQ(own.Pixels(), sdl.Pixels()) << "shade " << std::hex << shade << (clipped ? ", clipped" : "");
        }
    }
}

TEST(FrameDamageTest, RedrawingTheDamageGivesTheWholeFramesPixels) {
    ImGuiFrames frames(kW, kH);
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
        Target partial(kW, kH), whole(kW, kH);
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
            RedrawWithin(partial.renderer, *ImGui::GetDrawData(), rects, kBackground, partial.surface);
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
        whole.DrawWhole(*ImGui::GetDrawData(), false);
        EXPECT_EQ(partial.Pixels(), whole.Pixels()) << c.change;

        Build(scene);  // the same frame again
        damage.Keep();
        EXPECT_TRUE(damage.Find(*ImGui::GetDrawData(), kW, kH, &rects)) << c.change;
        EXPECT_TRUE(rects.empty()) << c.change << ": an unchanged frame has no damage";
    }
}

// Frames presented one after another as the window presents them: the damage redrawn where it is enough, else the
// picture kept under the shade drawn over, else the whole frame (keeping the picture under the shade).
TEST(PictureUnderShadeTest, AFadingShadeDrawnOverThePictureKeptGivesTheWholeFramesPixels) {
    ImGuiFrames frames(kW, kH);
    enum Path { kWhole, kDamage, kUnder };
    struct Step {
        const char* change;
        int alpha;
        float barWidth;  // a figure under the shade
        ImU32 badge;     // one over it
        bool extra;      // a shape over it, added
        Path path;
        bool under;  // something under the shade is drawn again
    };
    const ImU32 red = IM_COL32(200, 60, 40, 255), blue = IM_COL32(40, 60, 200, 255);
    const Step steps[] = {
        {"the first frame", 90, 60, red, false, kWhole, false},
        {"the shade alone", 100, 60, red, false, kUnder, false},
        {"the shade and a shape over it", 110, 60, blue, false, kUnder, false},
        {"the shade and a bar under it", 120, 80, blue, false, kUnder, true},
        {"a shape over the shade alone", 120, 80, red, false, kDamage, false},
        {"the shade after a redraw of the damage", 140, 80, red, true, kUnder, false},
        {"the shade gone (ImGui draws nothing of alpha 0), the bar shrunk", 0, 30, red, true, kWhole, false},
        {"the shade back opaque over the picture kept before it went", 255, 30, blue, false, kUnder, true},
        {"the shade nearly opaque, the bar grown", 254, 140, red, false, kUnder, true},
        {"the shade light again", 1, 140, red, false, kUnder, false},
    };
    Target shown(kW, kH), whole(kW, kH);
    FrameDamage damage;
    PictureUnderShade under;
    std::vector<SDL_Rect> rects;
    for (const Step& step : steps) {
        Scene scene;
        scene.shade = IM_COL32(10, 20, 60, step.alpha);
        scene.barWidth = step.barWidth, scene.badge = step.badge, scene.extra = step.extra;
        Build(scene);
        const ImDrawData& data = *ImGui::GetDrawData();
        Path path = kWhole;
        if (damage.Find(data, kW, kH, &rects)) {
            path = kDamage;
            RedrawWithin(shown.renderer, data, rects, kBackground, shown.surface);
        } else if (damage.FindUnder(&rects) &&
                   under.DrawOver(shown.renderer, data, shown.surface, *damage.Shade(), rects, kBackground)) {
            path = kUnder;
            EXPECT_EQ(!rects.empty(), step.under) << step.change;
            damage.KeepUnder();
        } else if (!damage.Shade()) {
            shown.DrawWhole(data);
        } else {
            SDL_SetRenderDrawColor(shown.renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
            SDL_RenderClear(shown.renderer);
            SDL_SetRenderDrawBlendMode(shown.renderer, SDL_BLENDMODE_BLEND);
            under.DrawKeeping(shown.renderer, data, shown.surface, *damage.Shade());
            damage.KeepUnder();
        }
        SDL_RenderPresent(shown.renderer);
        damage.Keep();
        EXPECT_EQ(path, step.path) << step.change;
        whole.DrawWhole(data, false);
        EXPECT_EQ(shown.Pixels(), whole.Pixels()) << step.change;
    }
    damage.Forget();
    Build(Scene{});
    EXPECT_FALSE(damage.Find(*ImGui::GetDrawData(), kW, kH, &rects));
    EXPECT_FALSE(damage.FindUnder(&rects)) << "nothing kept under the shade once the picture is forgotten";
}
}  // namespace
