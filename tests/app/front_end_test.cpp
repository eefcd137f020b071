// The window routes the player's clicks and typing to the widgets under the pointer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "app/front_end.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "support/game_fixture.h"

namespace {
class FrontEndTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        ASSERT_TRUE(frontEnd.Init(&error)) << error;
        LoadScene();
    }
    void TearDown() override {
        SceneManager::Unload();
        GameFixture::TearDown();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) frontEnd.RunFrame(1.0f / 60);
    }
    // A left click at the centre of the object, as SDL reports it (the window is 1280x720: no scaling).
    void ClickAt(const std::string& path) {
        const Rect r = WorldRect(Find(path));
        const int x = static_cast<int>(r.x + r.w / 2), y = static_cast<int>(r.y + r.h / 2);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y;
        SDL_PushEvent(&e);
        Run(1);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event b{};
            b.type = type;
            b.button.button = SDL_BUTTON_LEFT;
            b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            b.button.x = x, b.button.y = y;
            SDL_PushEvent(&b);
            Run(1);
        }
        Run(1);
    }
    void Type(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
        Run(2);
    }
    FrontEnd frontEnd;
};

TEST_F(FrontEndTest, AClickReachesTheButtonUnderThePointerAndNotWhatAPanelCovers) {
    ClickAt("GameStartButton");
    EXPECT_TRUE(IsActive("PingTaiXuanZe"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The shop button lies under the page's backdrop now: a click there reaches nothing.
    ClickAt("ShopButton");
    EXPECT_FALSE(IsActive("Panels/ShopWindow/Shop"));
}

TEST_F(FrontEndTest, TypingGoesToTheFocusedInputField) {
    ClickAt("GameStartButton");
    ClickAt("Pingtai_A");
    ClickAt("Xiayibu");
    ASSERT_TRUE(IsActive("KaiFaXuanZe"));
    ClickAt("GameName");
    Type("独立");
    Type("游戏");
    EXPECT_EQ(TextOf("GameName"), "独立游戏");
}
}  // namespace
