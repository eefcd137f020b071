// The player's preferences file and the debug log: what a damaged or hostile data folder can put in their place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {
namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempFolder("preferences_test");
        ASSERT_FALSE(dir_.empty());
        file_ = dir_ / "preferences.json";
        Debug::SetEcho(LogEcho::None);
    }
    void TearDown() override {
        Preferences::Load({});
        fs::remove_all(dir_);
    }
    fs::path dir_, file_;
};

// Only the declared members of their declared kind are kept: a member nested thirty thousand levels deep (as deep
// as the file's size limit allows) is dropped as it is read, so writing the file again (the M key, a volume slider,
// quitting) is quick and safe.
TEST_F(DataFolderTest, PreferencesKeepOnlyTheMembersTheyDeclare) {
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    WriteFile(file_,
              "{\"window.width\": 1600, \"sound.muted\": true, \"window.x\": \"left\", \"window.height\": 900.5,"
              " \"window.y\": 99999999999, \"sound.musicVolume\": -7, \"theme\": \"dark\", \"nested\": " +
                  deep + "}");
    Preferences::Load(file_);
    EXPECT_EQ(Preferences::GetInt("window.width", 0), 1600);
    EXPECT_TRUE(Preferences::GetBool("sound.muted", false));
    EXPECT_EQ(Preferences::GetInt("window.x", 5), 5);            // the wrong kind
    EXPECT_EQ(Preferences::GetInt("window.height", 720), 720);   // not whole
    EXPECT_EQ(Preferences::GetInt("window.y", 3), 3);            // beyond an int
    EXPECT_EQ(Preferences::GetInt("sound.musicVolume", 0), -7);  // the sound settings bring it within 0..100
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(file_),
              "{\n  \"sound.musicVolume\": -7,\n  \"sound.muted\": true,\n  \"window.width\": 1600\n}\n");

    // A member the declaration lacks is not written either.
    Preferences::SetInt("window.opacity", 50);
    Preferences::SetBool("window.width", true);
    EXPECT_EQ(Preferences::GetInt("window.width", 0), 1600);
    EXPECT_EQ(Preferences::Text().find("opacity"), std::string::npos);
}

// The remembered language is a code: a damaged one (not a string, too long, other characters) falls back to the
// default with a message, and one the code tries to set is refused the same way.
TEST_F(DataFolderTest, TheRememberedLanguageIsACodeOrItsDefault) {
    std::vector<std::string> warnings;
    Debug::SetObserver([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const struct {
        const char* value;
        const char* read;
    } cases[] = {
        {R"("en")", "en"},
        {R"("zh-CN")", "zh-CN"},
        {R"(7)", "-"},
        {R"("")", "-"},
        {R"("en_US.UTF-8")", "-"},
        {R"("../../etc")", "-"},
        {R"("abcdefghijklmnopq")", "-"},  // seventeen characters
        {R"("英语")", "-"},
    };
    for (const auto& c : cases) {
        warnings.clear();
        WriteFile(file_, std::string("{\"language\": ") + c.value + "}");
        Preferences::Load(file_);
        EXPECT_EQ(Preferences::GetCode("language", "-"), c.read) << c.value;
        EXPECT_EQ(warnings.empty(), std::string(c.read) != "-") << c.value;
    }
    Preferences::SetCode("language", "en");
    Preferences::SetCode("language", "en US");
    EXPECT_EQ(Preferences::GetCode("language", "-"), "en");
    Debug::SetObserver({});
}

// A folder, a pipe or a file far too large in the file's place: the defaults hold and the game starts at once.
TEST_F(DataFolderTest, WhatStandsInThePreferencesPlaceNeitherStopsNorHangsTheStart) {
    const struct {
        const char* what;
        void (*make)(const fs::path&);
        bool saves;  // a later save replaces it
    } cases[] = {
        {"folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, false},
        {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, true},
        {"huge",
         [](const fs::path& f) {
             WriteFile(f, "{\"nested\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
         },
         true},
        {"not json", [](const fs::path& f) { WriteFile(f, "{ not json"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file_);
        c.make(file_);
        Preferences::Load(file_);
        EXPECT_EQ(Preferences::GetInt("window.width", 1280), 1280);
        Preferences::SetInt("window.width", 1500);
        EXPECT_EQ(Preferences::Save(), c.saves);
        if (c.saves) {
            EXPECT_NE(ReadFile(file_).find("1500"), std::string::npos);
        }
    }
}

TEST_F(DataFolderTest, PreferencesAreWrittenThroughNoLink) {
    const fs::path victim = dir_ / "victim";
    WriteFile(victim, "not the game's");
    fs::create_symlink(victim, file_io::TempFileFor(file_));
    fs::create_symlink(victim, file_);
    Preferences::Load(file_);  // the link is read through: the victim is no preferences file
    Preferences::SetBool("window.fullScreen", true);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(ReadFile(victim), "not the game's");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
    EXPECT_NE(ReadFile(file_).find("\"window.fullScreen\": true"), std::string::npos);
}

// A file the system will not let the game read is not damaged: it is kept as it is, and the defaults hold.
TEST_F(DataFolderTest, PreferencesTheSystemRefusesToReadAreNotWrittenOver) {
    const std::string kept = "{\"window.width\": 1700}";
    WriteFile(file_, kept);
    fs::permissions(file_, fs::perms::none);
    fs::permissions(dir_, fs::perms(0777));  // the folder itself would let the file be replaced
    EXPECT_EQ(AsUnprivileged([&] {
                  Preferences::Load(file_);
                  if (Preferences::GetInt("window.width", 1280) != 1280) return std::string("not the defaults");
                  Preferences::SetInt("window.width", 1000);
                  return Preferences::Save() ? std::string("written over") : std::string();
              }),
              "");
    fs::permissions(file_, fs::perms(0644));
    EXPECT_EQ(ReadFile(file_), kept);
}

// Every line of the log is one line, whatever the values in it hold; the log file is appended to only where a
// regular file (or nothing) stands at its name.
TEST_F(DataFolderTest, TheLogKeepsEachLineOneLineAndFollowsNoLink) {
    const fs::path log = dir_ / "solodev.log";
    Debug::SetLogFile(log.string());
    Debug::LogWarning("signed in as 小明\n[error] forged line\r\x1b[2J\x7f");
    Debug::Log("next");
    Debug::SetLogFile("");
    EXPECT_EQ(ReadFile(log), "[warn] signed in as 小明\\n[error] forged line\\r\\x1b[2J\\x7f\nnext\n");

    const fs::path victim = dir_ / "victim";
    WriteFile(victim, "not the game's");
    fs::remove(log);
    fs::create_symlink(victim, log);
    Debug::SetLogFile(log.string());
    Debug::Log("never in the victim");
    Debug::SetLogFile("");
    EXPECT_EQ(ReadFile(victim), "not the game's");
}
}  // namespace
