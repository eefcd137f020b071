// When the window is presented: only a picture that differs from the one on screen, never faster than the display.
#include "app/window/redraw_policy.h"

#include <gtest/gtest.h>

#include <imgui.h>

namespace {
constexpr double kInterval = 1.0 / 60;

// However often a present is asked for, at most one per display interval goes through over time, a frame that
// comes a little early still goes, and a pause gives no burst afterwards.
TEST(RedrawPolicyPacing, NeverFasterThanTheDisplay) {
    const struct {
        const char* what;
        double askEvery;  // seconds between two frames that would present
        double seconds;
        int most;
    } cases[] = {
        {"a frame every millisecond", 0.001, 10, 601},
        {"frames at the display's rate, a little early", kInterval * 0.97, 10, 601},
        {"frames at half the display's rate", kInterval * 2, 10, 301},
    };
    for (const auto& c : cases) {
        RedrawPolicy policy(kInterval);
        int presents = 0;
        for (double t = 0; t < c.seconds; t += c.askEvery)
            if (policy.Due(t)) {
                policy.Shown(t);
                ++presents;
            }
        EXPECT_LE(presents, c.most) << c.what;
        EXPECT_GE(presents, c.most * 9 / 10) << c.what;  // and not far fewer
    }

    RedrawPolicy policy(kInterval);
    policy.Shown(0);
    EXPECT_TRUE(policy.Due(kInterval * 0.95));  // jitter of the sleep between frames
    EXPECT_FALSE(policy.Due(kInterval * 0.5));
    policy.Shown(100);  // after a long pause
    EXPECT_FALSE(policy.Due(100 + kInterval * 0.5));
}

class RedrawPolicyPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1280, 720);
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }
    // A frame with one rectangle of `colour`.
    static const ImDrawData& Frame(ImU32 colour) {
        ImGui::NewFrame();
        ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(10, 10), ImVec2(200, 100), colour);
        ImGui::Render();
        return *ImGui::GetDrawData();
    }
};

TEST_F(RedrawPolicyPicture, OnlyAPictureThatDiffersFromTheOneOnScreenIsPresented) {
    RedrawPolicy policy;
    EXPECT_TRUE(policy.Differs(Frame(0xFF0000FF), 1280, 720));  // nothing on screen yet
    policy.Shown(0);
    EXPECT_FALSE(policy.Differs(Frame(0xFF0000FF), 1280, 720));
    EXPECT_TRUE(policy.Differs(Frame(0xFF00FF00), 1280, 720));   // another colour
    EXPECT_TRUE(policy.Differs(Frame(0xFF0000FF), 1600, 900));   // the window was resized
    EXPECT_FALSE(policy.Differs(Frame(0xFF0000FF), 1280, 720));  // not presented: the old picture is still there
    policy.Forget();                                             // the window was exposed
    EXPECT_TRUE(policy.Differs(Frame(0xFF0000FF), 1280, 720));
}
}  // namespace
