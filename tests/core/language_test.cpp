// Language packs: loading, merging packs of one language, choosing the current pack, key fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "game/core/language.h"
#include "game/core/text_format.h"

namespace {
namespace fs = std::filesystem;

// A throw-away assets root whose Resources/Language holds the packs a test writes.
class LanguagePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        shippedRoot_ = Resources::Root();
        std::string pattern = (fs::temp_directory_path() / "language_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Resources" / "Language");
        Resources::SetRoot(root_);
        Debug::SetObserver([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors_ : infos_).emplace_back(line);
        });
    }
    void TearDown() override {
        Debug::SetObserver({});
        Resources::SetRoot(shippedRoot_);
        LanguageController().LoadLanguagePack();  // later tests see the shipped packs again
        fs::remove_all(root_);
    }
    void WritePack(const std::string& file, const std::string& text) {
        std::ofstream(root_ / "Resources" / "Language" / file, std::ios::binary) << text;
    }
    void Load(const std::string& defaultLanguage = "简体中文") {
        LanguageController controller;
        controller.DefaultLanguage = defaultLanguage;
        controller.LoadLanguagePack();
    }
    bool ErrorMentions(const std::string& part) const {
        for (auto& line : errors_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path shippedRoot_, root_;
    std::vector<std::string> errors_, infos_;
};

TEST_F(LanguagePackTest, PacksOfOneLanguageAreMergedInLoaderOrder) {
    WritePack("a-core.json", R"({"LanguageType": "简体中文", "Lib": {"A": "甲", "B": "乙", "Example": "示例"}})");
    WritePack("b-more.json", R"({"LanguageType": "简体中文", "Lib": {"B": "第二个乙", "C": "丙"}, "Note": 1})");
    WritePack("c-english.json", R"({"LanguageType": "English", "Lib": {"A": "a", "D": "d"}})");
    Load();
    EXPECT_EQ(LanguageController::GetLocalT("A"), "甲");
    EXPECT_EQ(LanguageController::GetLocalT("B"), "第二个乙");
    EXPECT_EQ(LanguageController::GetLocalT("C"), "丙");
    EXPECT_EQ(LanguageController::GetLocalT("D"), "D");  // only in the other language
    EXPECT_TRUE(errors_.empty());
    EXPECT_NE(std::find(infos_.begin(), infos_.end(), "示例"), infos_.end());  // the Example text is logged
}

TEST_F(LanguagePackTest, AMissingKeyShowsTheKeyAndFormatsToItself) {
    WritePack("a.json", R"({"LanguageType": "简体中文", "Lib": {"MSG_LoadComplete": "欢迎回来，{0}"}})");
    Load();
    EXPECT_EQ(LanguageController::GetLocalT("MSG_GetMoney"), "MSG_GetMoney");
    EXPECT_EQ(FormatMessage(LanguageController::GetLocalT("MSG_GetMoney"), {"500"}), "MSG_GetMoney");
    EXPECT_EQ(FormatMessage(LanguageController::GetLocalT("MSG_LoadComplete"), {"小明"}), "欢迎回来，小明");
}

TEST_F(LanguagePackTest, WithoutTheDefaultLanguageTheFirstPackIsUsed) {
    WritePack("a.json", R"({"LanguageType": "English", "Lib": {"A": "first"}})");
    WritePack("b.json", R"({"LanguageType": "日本語", "Lib": {"A": "second"}})");
    Load("Deutsch");
    EXPECT_EQ(LanguageController::GetLocalT("A"), "first");
    EXPECT_TRUE(ErrorMentions("Deutsch"));
}

TEST_F(LanguagePackTest, WithoutAnyPackKeysShowAsThemselves) {
    WritePack("a.json", R"({"LanguageType": "简体中文", "Lib": {"A": "甲"}})");
    Load();
    fs::remove_all(root_ / "Resources" / "Language");
    Load();  // the text of an earlier load does not linger
    EXPECT_EQ(LanguageController::GetLocalT("A"), "A");
    EXPECT_TRUE(ErrorMentions("No language pack"));
}

TEST_F(LanguagePackTest, AFileThatIsNotAPackIsSkippedByName) {
    const struct {
        const char* file;
        const char* text;
    } broken[] = {
        {"broken-json.json", R"({"LanguageType": "简体中文", "Lib": {"A": )"},
        {"broken-array.json", R"(["简体中文"])"},
        {"broken-notype.json", R"({"Lib": {"A": "x"}})"},
        {"broken-lib.json", R"({"LanguageType": "简体中文", "Lib": ["A"]})"},
    };
    for (const auto& b : broken) WritePack(b.file, b.text);
    WritePack("good.json", R"({"LanguageType": "简体中文", "Lib": {"A": "甲", "N": 5}})");
    Load();
    EXPECT_EQ(LanguageController::GetLocalT("A"), "甲");
    EXPECT_EQ(LanguageController::GetLocalT("N"), "N");  // a text that is not a string is left out
    for (const auto& b : broken) EXPECT_TRUE(ErrorMentions(fs::path(b.file).stem().string())) << b.file;
}
}  // namespace

// A saved text that the Chinese packs hold reads in the current language; the player's own words stay as saved.
TEST_F(LanguagePackTest, SavedShippedNamesReadInTheCurrentLanguage) {
    WritePack("zh.json",
              R"({"LanguageType": "简体中文", "Lib": {"SecondType_PengRen": "烹饪", "Only_Zh": "只有中文"}})");
    WritePack("en.json", R"({"LanguageType": "English", "Lib": {"SecondType_PengRen": "Cooking"}})");
    const struct {
        const char* language;
        const char* saved;
        const char* shown;
    } cases[] = {
        {"English", "烹饪", "Cooking"},
        {"English", "只有中文", "只有中文"},  // no English text: as saved
        {"English", "我的烹饪", "我的烹饪"},  // the player's words
        {"English", "", ""},
        {"简体中文", "烹饪", "烹饪"},
    };
    for (const auto& c : cases) {
        Load(c.language);
        EXPECT_EQ(LanguageController::KnownName(c.saved), c.shown) << c.language << " " << c.saved;
    }
}
