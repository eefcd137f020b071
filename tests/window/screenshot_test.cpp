// Both scenes render in the offscreen window and the picture shows something.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <stb/stb_image.h>

#include "app/window/front_end.h"
#include "engine/scene.h"
#include "support/game_fixture.h"

namespace {
class ScreenshotTest : public GameFixture {};

// Distinct colours in a coarse sample of the picture: a blank or one-colour frame has one or two.
int DistinctColours(const std::string& file) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 3);
    if (!px) return 0;
    std::set<int> colours;
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7) {
            const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
            colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    stbi_image_free(px);
    return static_cast<int>(colours.size());
}

TEST_F(ScreenshotTest, BothScenesRenderOffscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    FrontEnd frontEnd;
    std::string error;
    ASSERT_TRUE(frontEnd.Init(&error)) << error;
    for (const char* scene : {"CaiDan", "SampleScene"}) {
        SceneManager::LoadScene(scene);
        SceneManager::ApplyPendingLoad();
        for (int i = 0; i < 5; ++i) frontEnd.RunFrame(1.0f / 60);
        const auto file = (dataDir / (std::string(scene) + ".png")).string();
        ASSERT_TRUE(frontEnd.SaveScreenshot(file, &error)) << error;
        EXPECT_GT(DistinctColours(file), 20) << scene << " looks blank";
    }
    SceneManager::Unload();
}
}  // namespace
