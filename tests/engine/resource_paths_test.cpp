// Resource paths come from the save (a title's picture) and the settings as well as from the code: only a path that
// stays inside Resources/ is read, and only a regular file of a bounded size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/log.h"
#include "engine/resources.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// Builds a throwaway assets folder with one valid picture inside Resources/ and another outside
// it, then points the global Resources root there. Each test adds its own files or links, asks
// Resources for them, and checks both the answer and the Warning lines that the log observer
// gathers in warnings_. The root and the observer are global state, so TearDown puts back the
// first and drops the second before the folder is deleted.
class ResourcePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempFolder("resource_paths_test");
        ASSERT_FALSE(dir_.empty());
        previousRoot_ = Resources::Root();
        fs::create_directories(dir_ / "assets" / "Resources" / "Pics");
        fs::create_directories(dir_ / "outside");
        // Two by two pixels of four channels make 16 bytes; the last argument of the write below
        // is the length of one row, 2 * 4 = 8 bytes.
        const std::vector<unsigned char> pixels(2 * 2 * 4, 0x80);
        for (const fs::path& png :
             {dir_ / "assets" / "Resources" / "Pics" / "inside.png", dir_ / "outside" / "probe.png"})
            ASSERT_NE(stbi_write_png(png.c_str(), 2, 2, 4, pixels.data(), 2 * 4), 0);
        Resources::SetRoot(dir_ / "assets");
        Debug::SetEcho(LogEcho::None);
        Debug::SetObserver([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The observer captures this fixture, so it has to go before warnings_ is destroyed.
        Debug::SetObserver({});
        Resources::SetRoot(previousRoot_);
        fs::remove_all(dir_);
    }
    fs::path Pics() const { return dir_ / "assets" / "Resources" / "Pics"; }

    fs::path dir_, previousRoot_;
    std::vector<std::string> warnings_;
};

TEST_F(ResourcePathsTest, APathThatLeadsOutOfTheAssetsIsRefusedWithOneWarning) {
    fs::create_symlink(dir_ / "outside" / "probe.png", Pics() / "linked.png");
    // Here a folder is the link, so in "Pics/door/probe" the last part of the path is an ordinary
    // file.
    fs::create_symlink(dir_ / "outside", Pics() / "door");
    fs::create_symlink("/dev/zero", Pics() / "endless.png");
    // Opening a pipe that has no writer blocks, so a loader that opened it before looking at its
    // type would hang here.
    ASSERT_EQ(::mkfifo((Pics() / "pipe.png").c_str(), 0644), 0);
    // Counted from assets/Resources this reaches the valid picture in outside/, so a refusal can't
    // be put down to a missing file.
    const std::string climb = "../../outside/probe";
    // The NUL case gives its length, 11 + 1 + 4 = 16, because a plain literal would end at the NUL
    // and become the valid "Pics/inside".
    const struct {
        std::string path;
        const char* why;  // "" for a picture that loads
    } cases[] = {
        {"Pics/inside", ""},
        {"Pics/./inside", ""},
        {climb, "climbs out of the assets folder"},
        {"Pics/../../outside/probe", "climbs out of the assets folder"},
        {(dir_ / "outside" / "probe").string(), "an absolute path"},
        {"Pics/linked", "leads outside the assets folder"},
        {"Pics/door/probe", "leads outside the assets folder"},
        {"Pics/endless", "leads outside the assets folder"},
        {"Pics/pipe", "a named pipe, not a file"},
        {std::string("Pics/inside\0.png", 16), "NUL"},
        {"", "it is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        warnings_.clear();
        Sprite* sprite = Resources::LoadSprite(c.path);
        Resources::LoadSprite(c.path);  // asked again: the answer is kept, and said once
        if (*c.why == '\0') {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->width, 2);
            EXPECT_TRUE(warnings_.empty());
            continue;
        }
        EXPECT_EQ(sprite, nullptr);
        // One warning for two requests; the assertion also guards the index on the next line.
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find(c.why), std::string::npos) << warnings_[0];
    }
    std::string bytes, why;
    EXPECT_FALSE(Resources::ReadFile(climb + ".png", bytes, &why));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(ResourcePathsTest, TextAssetsAndPicturesAreBounded) {
    fs::create_directories(dir_ / "assets" / "Resources" / "Defs");
    WriteFile(dir_ / "assets" / "Resources" / "Defs" / "a.json", "{}");
    WriteFile(dir_ / "assets" / "Resources" / "Defs" / "huge.json", "");
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(dir_ / "assets" / "Resources" / "Defs" / "huge.json", Resources::kMaxFileBytes + 1);
    const std::vector<TextAsset> assets = Resources::LoadAllText("Defs");
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets[0].name, "a");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("huge.json left out"), std::string::npos) << warnings_[0];
    EXPECT_TRUE(Resources::LoadAllText("../outside").empty());

    // A small file can describe a picture of a billion pixels; its size is refused before anything is decoded.
    const int side = Resources::kMaxPictureSide + 1;
    const std::vector<unsigned char> row(static_cast<size_t>(side), 0);
    // A single row of one channel: only the width breaks the limit, by one pixel.
    ASSERT_NE(stbi_write_png((Pics() / "vast.png").c_str(), side, 1, 1, row.data(), side), 0);
    EXPECT_EQ(Resources::LoadSprite("Pics/vast"), nullptr);
}
}  // namespace
