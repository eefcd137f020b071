// A text too long for its place, in the window: cut with "…", it shows whole beside the pointer resting on it; a
// text that fits shows nothing there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/window/front_end.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/widgets.h"
#include "window/window_fixture.h"

namespace {
class TextFitTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadScene();
        Time::timeScale = 0;  // nothing but the pointer changes the picture
        Frames(20);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            SDL_Delay(static_cast<Uint32>(frontEnd.FrameInterval() * 1000) + 2);
            frontEnd.RunFrame(1.0f / 60);
        }
    }
    // The frames drawn from the moment the pointer comes to rest on the object until long after a tooltip's delay.
    long long DrawnWhileResting(const std::string& path) {
        frontEnd.PushPointer(1270, 715, 0);  // away from everything first
        Frames(30);
        const Rect r = WorldRect(Find(path));
        frontEnd.PushPointer(r.x + r.w / 2, r.y + r.h / 2, 0);
        Frames(2);
        const long long arrived = frontEnd.presentedFrames();
        Frames(40);
        return frontEnd.presentedFrames() - arrived;
    }
};

TEST_F(TextFitTest, ACutTextShowsItselfWholeBesideThePointer) {
    Text* title = Find("MessageLog/Title")->GetComponent<Text>();
    EXPECT_EQ(DrawnWhileResting("MessageLog/Title"), 0);                   // it fits: no tooltip
    title->text = "The messages of this visit, the newest at the bottom";  // far wider than its 150 pixels
    Frames(3);
    EXPECT_EQ(DrawnWhileResting("MessageLog/Title"), 1);  // the tooltip appears once
}
}  // namespace
