// Drawing without a graphics device: the renderer chosen, the fonts made at each text size, pictures scaled and
// rounded as OpenGL would show them, and the whole frame against OpenGL's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <imgui.h>
#include <stb/stb_image.h>

#include "app/window/font_atlas.h"
#include "app/window/front_end.h"
#include "app/window/renderer_choice.h"
#include "app/window/rounded_corners.h"
#include "app/window/scaled_sprites.h"
#include "engine/scene.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;

struct RendererCase {
    const char* hint;                  // SDL_RENDER_DRIVER
    std::vector<std::string> devices;  // the entries of the devices folder; "-" for no folder at all
    bool nvidia;                       // NVIDIA's control device is there
    bool software;
};

TEST(RendererChoiceTest, SoftwareOnlyWithoutAGraphicsDeviceOrWhenNamed) {
    const RendererCase cases[] = {
        {nullptr, {}, false, true},
        {nullptr, {"-"}, false, true},
        {nullptr, {"by-path"}, false, true},
        {nullptr, {"card0"}, false, false},
        {nullptr, {"renderD128"}, false, false},
        {nullptr, {"-"}, true, false},
        {"", {"card0"}, false, false},
        {"opengl", {}, false, false},
        {"software", {"card0", "renderD128"}, true, true},
    };
    const fs::path root = fs::temp_directory_path() / ("solodev_dri_" + std::to_string(getpid()));
    const fs::path dri = root / "dri", nvidia = root / "nvidiactl";
    for (const RendererCase& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        if (c.devices != std::vector<std::string>{"-"}) {
            fs::create_directories(dri);
            for (const std::string& name : c.devices) std::ofstream(dri / name).put('\n');
        }
        if (c.nvidia) std::ofstream(nvidia).put('\n');
        EXPECT_EQ(PreferSoftwareRenderer(c.hint, dri, nvidia), c.software)
            << (c.hint ? c.hint : "(no hint)") << " with " << c.devices.size() << " devices"
            << (c.nvidia ? " and NVIDIA's" : "");
    }
    fs::remove_all(root);
}

using Pixels = std::vector<unsigned char>;

TEST(ScalePixelsTest, MixesTheTexelsAroundEachPixelCentre) {
    const Pixels two = {0, 0, 0, 0, 200, 100, 50, 255};                                           // 2 x 1
    const Pixels four = {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 40, 40, 40, 255};  // 4 x 1
    struct Case {
        const char* what;
        const Pixels& src;
        int sw, sh, w, h;
        Pixels expected;
    } cases[] = {
        {"the same size is the picture", two, 2, 1, 2, 1, two},
        {"half of two texels is their mean", two, 2, 1, 1, 1, {100, 50, 25, 128}},
        {"half of four: the means of each pair", four, 4, 1, 2, 1, {50, 50, 50, 255, 120, 120, 120, 255}},
        {"one texel fills any size", {9, 8, 7, 6}, 1, 1, 2, 2, {9, 8, 7, 6, 9, 8, 7, 6, 9, 8, 7, 6, 9, 8, 7, 6}},
    };
    for (const Case& c : cases) {
        const Pixels out = ScalePixels(c.src, c.sw, c.sh, c.w, c.h);
        ASSERT_EQ(out.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1) << c.what << ", byte " << i;
    }
}

TEST(RoundedCornersTest, TheQuarterDiscCoversTowardItsCentre) {
    const int r = 8;
    const Pixels disc = QuarterDisc(r);
    ASSERT_EQ(disc.size(), static_cast<size_t>(r * r));
    EXPECT_EQ(disc.front(), 0);   // the outer corner
    EXPECT_EQ(disc.back(), 255);  // next to the centre
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x) {
            EXPECT_EQ(disc[y * r + x], disc[x * r + y]) << x << "," << y;  // symmetric about the diagonal
            if (x > 0) {
                EXPECT_GE(disc[y * r + x], disc[y * r + x - 1]) << x << "," << y;
            }
        }
}

TEST(RoundedCornersTest, CuttingCornersTouchesOnlyTheCornersAlpha) {
    const int w = 10, h = 6;
    Pixels rgba(w * h * 4, 255);
    RoundCorners(rgba, w, h, 5);  // more than half the height: cut at 3
    auto at = [&](int x, int y, int channel) { return rgba[(y * w + x) * 4 + channel]; };
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        EXPECT_EQ(at(x, y, 3), 0) << x << "," << y;
        EXPECT_EQ(at(x, y, 0), 255) << "colour kept at " << x << "," << y;
    }
    EXPECT_EQ(at(3, 0, 3), 255);  // past the corner
    EXPECT_EQ(at(w / 2, h / 2, 3), 255);
}

// The fonts of the atlas, from the game's font file.
class FontAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts.Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        if (!fonts.hasFile()) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    }
    FontAtlas fonts;
    ImFontAtlas atlas;
};

TEST_F(FontAtlasTest, ExactSizesHaveAFontEachAndTheNearestStandsInForANewOne) {
    fonts.SetExactSizes(true);
    fonts.Note("游戏", 13);
    fonts.Note("工作室 Abc", 20.4f);
    EXPECT_TRUE(fonts.wanted());
    fonts.Build(atlas);
    EXPECT_FALSE(fonts.wanted());
    ASSERT_EQ(atlas.Fonts.Size, 2);
    EXPECT_EQ(fonts.FontFor(20)->FontSize, 20);
    EXPECT_EQ(fonts.FontFor(14)->FontSize, 13);
    EXPECT_EQ(fonts.FontFor(40)->FontSize, 20);
    EXPECT_NE(fonts.FontFor(20)->FindGlyphNoFallback(0x5BA4), nullptr);  // 室, asked for at 20
    EXPECT_EQ(fonts.FontFor(13)->FindGlyphNoFallback(0x5BA4), nullptr);  // but not at 13

    fonts.Note("游戏", 13);  // held already
    EXPECT_FALSE(fonts.wanted());
    fonts.Note("室", 13);
    EXPECT_TRUE(fonts.wanted());

    fonts.ForgetSizes();  // the window was resized: only the sizes drawn next are made
    fonts.Note("游戏", 26);
    fonts.Build(atlas);
    ASSERT_EQ(atlas.Fonts.Size, 1);
    EXPECT_EQ(fonts.FontFor(13)->FontSize, 26);
}

TEST_F(FontAtlasTest, ScaledTextHasOneFontForEverySize) {
    fonts.SetExactSizes(false);
    fonts.Note("游戏", 13);
    fonts.Note("工作室", 40);
    fonts.Build(atlas);
    ASSERT_EQ(atlas.Fonts.Size, 1);
    EXPECT_EQ(fonts.FontFor(13)->FontSize, FontAtlas::kPixels);
    EXPECT_NE(fonts.FontFor(13)->FindGlyphNoFallback(0x5BA4), nullptr);
}

// Text is laid out from the file's widths before any font is built: they must be the widths the fonts draw.
TEST_F(FontAtlasTest, AdvancesAreThoseTheFontsDraw) {
    fonts.SetExactSizes(true);
    fonts.Note("游戏工作室…×", 18);
    fonts.Note("游戏工作室…×", 31);
    fonts.Build(atlas);
    for (float px : {18.0f, 31.0f}) {
        const ImFont* font = fonts.FontFor(px);
        for (ImWchar c : {ImWchar('A'), ImWchar(' '), ImWchar('1'), ImWchar(0x6E38), ImWchar(0x2026), ImWchar(0xD7)})
            EXPECT_NEAR(fonts.Advance(c, px), font->GetCharAdvance(c), 1e-3) << "U+" << std::hex << c << " at " << px;
        EXPECT_NEAR(fonts.Advance(0x1F600, px), font->FallbackAdvanceX, 1e-3) << "an emoji is drawn as the fallback";
    }
}

// The same frame drawn by the software renderer and by OpenGL (the platform page, open over the room): the same
// picture, within the differences of two
// rasterisers (a pixel here and there along edges and glyphs).
class SoftwareFrameTest : public GameFixture {};

TEST_F(SoftwareFrameTest, TheSoftwareRendererDrawsWhatOpenGLDraws) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    struct Frame {
        int w = 0, h = 0;
        Pixels rgb;
    };
    auto draw = [this](const char* renderer, Frame& out) {
        setenv("SDL_RENDER_DRIVER", renderer, 1);
        FrontEnd frontEnd;
        std::string error;
        const bool ready = frontEnd.Init(&error);
        unsetenv("SDL_RENDER_DRIVER");
        if (!ready) return false;
        SceneManager::LoadScene("SampleScene");
        SceneManager::ApplyPendingLoad();
        Click("GameStartButton");  // the platform page: pictures, locked cards under a veil, rounded panels
        for (int i = 0; i < 60; ++i) frontEnd.RunFrame(1.0f / 60);
        const fs::path file = dataDir / (std::string(renderer) + ".png");
        EXPECT_TRUE(frontEnd.SaveScreenshot(file.string(), &error)) << error;
        SceneManager::Unload();
        int n = 0;
        unsigned char* px = stbi_load(file.string().c_str(), &out.w, &out.h, &n, 3);
        if (!px) return false;
        out.rgb.assign(px, px + static_cast<size_t>(out.w) * out.h * 3);
        stbi_image_free(px);
        return true;
    };
    Frame gl, software;
    if (!draw("opengl", gl)) GTEST_SKIP() << "no OpenGL here to compare with";
    ASSERT_TRUE(draw("software", software));
    ASSERT_EQ(gl.w, software.w);
    ASSERT_EQ(gl.h, software.h);
    size_t far = 0;
    double total = 0;
    for (size_t i = 0; i < gl.rgb.size(); i += 3) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(gl.rgb[i + c] - software.rgb[i + c]));
        far += most > 48;
        total += most;
    }
    const double pixels = static_cast<double>(gl.rgb.size() / 3);
    EXPECT_LT(far / pixels, 0.02) << "pixels far apart";
    EXPECT_LT(total / pixels, 3.0) << "mean difference";
}
}  // namespace
