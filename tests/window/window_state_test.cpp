// The remembered window: a damaged preferences file must not make the window (and the fonts made at its scale)
// larger than SDL allows or than the displays show.
#include "app/window/window_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include <stb/stb_image.h>

#include "app/window/front_end.h"
#include "engine/preferences.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {
using Area = WindowState::Area;

// The defaults describe a window with a size but no place; x and y count only when placed is true.
WindowState Remembered(int w, int h, bool placed = false, int x = 0, int y = 0) {
    WindowState s;
    s.width = w;
    s.height = h;
    s.hasPosition = placed;
    s.x = x;
    s.y = y;
    return s;
}

TEST(WindowStateTest, TheRememberedSizeStaysWithinWhatSdlMakes) {
    // The process id keeps test runs going on at the same time off each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("window_state_" + std::to_string(::getpid()) + ".json");
    // One value for each limit: a width far above the maximum, a height below the minimum, and the
    // lowest int for x. The sizes are clamped, while x must come through unchanged.
    WriteFile(file, "{\"window.width\": 1000000000, \"window.height\": 100, \"window.x\": -2147483648}");
    Preferences::Load(file);
    const WindowState s = WindowState::Load();
    EXPECT_EQ(s.width, WindowState::kMaxSide);
    EXPECT_EQ(s.height, WindowState::kMinHeight);
    EXPECT_EQ(s.x, std::numeric_limits<int>::min());
    // Preferences are shared by the whole process, so the temporary file is swapped out before it
    // is deleted.
    Preferences::Load({});
    std::filesystem::remove(file);
}

TEST(WindowStateTest, TheWindowIsMadeToFitTheDisplaysBeforeItIsMade) {
    // The displays stand side by side, the second starting at x 1920 where the first ends. A
    // 7680x4320 window at 0,0 covers all of both, 1920x1040 against 2560x1400 pixels, so the
    // second sets its size.
    const std::vector<Area> two = {{0, 0, 1920, 1040}, {1920, 0, 2560, 1400}};
    // A window placed at kMax has its right edge at kMax + 1280, which no int holds, so the
    // overlap with a display cannot rest on that plain int sum.
    const int kMax = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        WindowState remembered;
        std::vector<Area> displays;
        int w, h;
        bool placed;
    } cases[] = {
        {"a first start", Remembered(1280, 720), two, 1280, 720, false},
        {"what fits stays", Remembered(1600, 900, true, 100, 50), two, 1600, 900, true},
        {"huge, on no display", Remembered(16384, 16384), two, 1920, 1040, false},
        {"huge, on the second display", Remembered(16384, 16384, true, 2000, 10), two, 2560, 1400, true},
        {"8K on a smaller screen", Remembered(7680, 4320, true, 0, 0), {two[0]}, 1920, 1040, true},
        {"8K across both: the one it covers most", Remembered(7680, 4320, true, 0, 0), two, 2560, 1400, true},
        {"a place no display shows", Remembered(1280, 720, true, 9000, 9000), two, 1280, 720, false},
        {"a place at the end of an int", Remembered(1280, 720, true, kMax, kMax), two, 1280, 720, false},
        {"the first start's size on a small screen", Remembered(1280, 720), {{0, 0, 1024, 768}}, 1280, 720, false},
        {"larger than a small screen", Remembered(1600, 900), {{0, 0, 1024, 768}}, 1280, 768, false},
        {"no displays to go by", Remembered(3000, 2000), {}, 3000, 2000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowState fitted = c.remembered.FitTo(c.displays);
        EXPECT_EQ(fitted.width, c.w);
        EXPECT_EQ(fitted.height, c.h);
        EXPECT_EQ(fitted.hasPosition, c.placed);
        // Fitting changes the size and not x: the window at 2000 becomes 2560 wide and reaches
        // 4560, past the second display's edge at 4480.
        if (c.placed) {
            EXPECT_EQ(fitted.x, c.remembered.x);
        }
    }
}
// The window a damaged file remembers as a billion pixels wide opens as large as the display (the offscreen
// driver's is 1024x768) lets a window open at the start, and is drawn at that size.
class RememberedWindowTest : public GameFixture {};

TEST_F(RememberedWindowTest, AHugeRememberedWindowOpensWithinTheDisplay) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WriteFile(dataDir / "preferences.json",
              "{\"window.width\": 1000000000, \"window.height\": 1000000000, \"window.hasPosition\": true}");
    Preferences::Load(dataDir / "preferences.json");
    LoadScene("CaiDan");
    int w = 0, h = 0, channels = 0;
    {
        // The block destroys the front end before preferences.json is read back, so whatever it
        // saves up to then is in the file.
        FrontEnd frontEnd;
        std::string error;
        ASSERT_TRUE(frontEnd.Init(&error)) << error;
        frontEnd.RunFrame(1.0f / 60);
        const std::string shot = (dataDir / "shot.png").string();
        ASSERT_TRUE(frontEnd.SaveScreenshot(shot, &error)) << error;
        ASSERT_TRUE(stbi_info(shot.c_str(), &w, &h, &channels));
    }
    // The width stops at 1280 although the display is only 1024 wide; the height has room to come
    // down to the display's 768.
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 768);
    // The fitted width replaces the billion in the file, so the next start reads a sane size.
    EXPECT_NE(ReadFile(dataDir / "preferences.json").find("\"window.width\": 1280"), std::string::npos);
}
}  // namespace
