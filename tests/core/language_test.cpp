// Language packs: loading, merging packs of one language, choosing the current pack, key fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/preferences.h"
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

// Which language a run plays in: its own choice, the remembered one, the system's locale (the first of LC_ALL,
// LC_MESSAGES and LANG that is set), else the fallback; only codes a pack has count.
TEST(LanguageDecision, TheStrongestSourceWithAPackDecides) {
    const std::vector<std::string> codes = {"zh-CN", "en"};
    const struct {
        LanguageSources sources;
        const char* code;
    } cases[] = {
        {{}, "zh-CN"},
        {{"en", "zh-CN", "", "", "zh_CN.UTF-8"}, "en"},  // this run's choice first
        {{"", "en", "", "", "zh_CN.UTF-8"}, "en"},       // then the remembered one
        {{"fr", "", "", "", "en_US.UTF-8"}, "en"},       // a choice without a pack counts for nothing
        {{"", "", "", "", "en_US.UTF-8"}, "en"},
        {{"", "", "", "", "en_GB"}, "en"},
        {{"", "", "", "", "EN"}, "en"},
        {{"", "", "", "", "zh_CN.UTF-8"}, "zh-CN"},
        {{"", "", "", "", "zh_CN.GB18030@pinyin"}, "zh-CN"},
        {{"", "", "", "", "zh_TW.UTF-8"}, "zh-CN"},  // Chinese of another region: the Chinese pack
        {{"", "", "", "", "C"}, "zh-CN"},
        {{"", "", "", "", "C.UTF-8"}, "zh-CN"},
        {{"", "", "", "", "POSIX"}, "zh-CN"},
        {{"", "", "", "", "de_DE.UTF-8"}, "zh-CN"},
        {{"", "", "", "", "e"}, "zh-CN"},
        {{"", "", "en_US.UTF-8", "", "zh_CN.UTF-8"}, "en"},      // LC_ALL before LANG
        {{"", "", "", "en_US.UTF-8", "zh_CN.UTF-8"}, "en"},      // LC_MESSAGES before LANG
        {{"", "", "C", "en_US.UTF-8", "en_US.UTF-8"}, "zh-CN"},  // a set LC_ALL decides even without a pack
        {{"", "", "de_DE", "", "en_US"}, "zh-CN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideLanguage(c.sources, codes, "zh-CN"), c.code)
            << "chosen " << c.sources.chosen << " remembered " << c.sources.remembered << " LC_ALL " << c.sources.lcAll
            << " LC_MESSAGES " << c.sources.lcMessages << " LANG " << c.sources.lang;
    EXPECT_EQ(CodeForLocale("en_US.UTF-8", {"zh-CN", "en-US", "en"}), "en-US");  // the whole before its language
    EXPECT_EQ(CodeForLocale("", codes), "");
}

// A pack names its language: the picker lists each once, in loader order, by its own name; the choice for this
// run, then the remembered one, makes it current, with the figure units of its pack.
class LanguageChoiceTest : public LanguagePackTest {
protected:
    void SetUp() override {
        LanguagePackTest::SetUp();
        WritePack("en-a.json", R"({"LanguageType": "English", "Lib": {"Language_Code": "en", "A": "a",
            "Format_FigureUnits": "1e3 K 1; 1e6 M 2", "Format_FigureUnitLimit": "1000"}})");
        WritePack("en-b.json", R"({"LanguageType": "English", "Lib": {"Language_Name": "English"}})");
        WritePack("zh-CN-a.json", R"({"LanguageType": "简体中文", "Lib": {"Language_Code": "zh-CN",
            "Language_Name": "简体中文", "A": "甲"}})");
        WritePack("zz.json", R"({"LanguageType": "Klingon", "Lib": {"A": "q"}})");
    }
    void TearDown() override {
        LanguageController::ChooseForThisRun("");
        Preferences::Load({});
        LanguagePackTest::TearDown();
    }
};

TEST_F(LanguageChoiceTest, APackNamesItsLanguageAndTheChoiceMakesItCurrent) {
    Load();
    EXPECT_EQ(LanguageController::Languages(),
              (std::vector<LanguageChoice>{{"en", "English"}, {"zh-CN", "简体中文"}, {"Klingon", "Klingon"}}));
    EXPECT_EQ(LanguageController::KnownLanguages(), LanguageController::Languages());
    EXPECT_EQ(LanguageController::CurrentCode(), "zh-CN");
    EXPECT_EQ(CompactFigure(123456), "12.3万");

    LanguageController::ChooseForThisRun("en");
    Load();
    EXPECT_EQ(LanguageController::CurrentCode(), "en");
    EXPECT_EQ(LanguageController::GetLocalT("A"), "a");
    EXPECT_EQ(CompactFigure(123456), "123.5K");

    LanguageController::ChooseForThisRun("Klingon");  // a pack without a code goes by its LanguageType
    Load();
    EXPECT_EQ(LanguageController::GetLocalT("A"), "q");
    EXPECT_EQ(CompactFigure(123456), "12.3万");  // a pack without units keeps the Chinese ones
}

TEST_F(LanguageChoiceTest, TheRememberedLanguageHoldsUntilAnotherIsChosen) {
    Preferences::LoadText(R"({"language": "en"})");
    Load();
    EXPECT_EQ(LanguageController::CurrentCode(), "en");
    LanguageController::ChooseForThisRun("zh-CN");  // --lang beats the remembered one
    Load();
    EXPECT_EQ(LanguageController::CurrentCode(), "zh-CN");
    LanguageController::Remember("Klingon");  // the player's choice beats --lang from then on
    Load();
    EXPECT_EQ(LanguageController::CurrentCode(), "Klingon");
    EXPECT_EQ(Preferences::GetCode("language", ""), "Klingon");
}

TEST_F(LanguageChoiceTest, ARememberedLanguageWithoutAPackIsToldAndTheDefaultPlays) {
    std::vector<std::string> warnings;
    Debug::SetObserver([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    Preferences::LoadText(R"({"language": "fr"})");
    Load();
    EXPECT_EQ(LanguageController::CurrentCode(), "zh-CN");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"fr\""), std::string::npos) << warnings[0];
}

TEST_F(LanguageChoiceTest, FigureUnitsThatDoNotReadLeaveTheChineseOnes) {
    WritePack("en-c.json", R"({"LanguageType": "English", "Lib": {"Format_FigureUnits": "K 1e3 1"}})");
    LanguageController::ChooseForThisRun("en");
    Load();
    EXPECT_EQ(CompactFigure(123456), "12.3万");
    EXPECT_TRUE(ErrorMentions("figure units of \"English\""));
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
