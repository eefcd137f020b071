// The two catalogues: the buttons made from them, what a click records, and the definition errors that stop
// start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "development_fixture.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "game/core/language.h"
#include "game/development/genres_themes.h"
#include "support/copied_assets.h"

namespace {
// Reads the genre and theme buttons back from a started scene, clicks them, and compares what
// reaches the player data and the page's texts. The first fixture works on the ordinary assets.
// The second gives each test its own copy of them, which has to be damaged before LoadScene,
// because the definitions are read during that load. Its tests tell apart faults that leave a
// fatal error and an empty button root from faults that cost a single definition and a warning.
class CatalogueTest : public DevelopmentTest {};

TEST_F(CatalogueTest, EachGenreAndEachAbilityLooksAndReadsTheSameOnTheSetUpPageAndInTheStudyWindow) {
    // Action and racing had other pictures in the study window; the set-up page said 技术 where study says 技巧.
    NewGame();
    Press("StudyOpenButton.OpenStudyPanelShow");
    for (int i = 0; i < 5; ++i) {
        // The same index picks the button and the study cell, so both lists have to keep one genre
        // order.
        const std::string button = "MainTypeButton_" + std::to_string(i);
        const std::string cell = "MainTypeSlot_" + std::to_string(i);
        SCOPED_TRACE(TextOf(cell + "/Image/StudyName"));
        EXPECT_EQ(TextOf(button + "/CosPlayB/NameText"), TextOf(cell + "/Image/StudyName"));
        Sprite* setUp = Find(button + "/Picture")->GetComponent<Image>()->sprite;
        Sprite* study = Find(cell + "/StudyImage")->GetComponent<Image>()->sprite;
        // ASSERT rather than EXPECT: a missing sprite would be dereferenced in the comparison of
        // pixels.
        ASSERT_TRUE(setUp && study);
        // Pixels are compared, not pointers, so two sprite objects showing the same picture count
        // as equal.
        EXPECT_EQ(setUp->DecodePixels(), study->DecodePixels());
    }
    const struct {
        const char* row;
        const char* key;
    } abilities[] = {{"MeiShuTextRow", "Ability_MeiShu"},
                     {"JuQingTextRow", "Ability_JuQing"},
                     {"JiQiaoTextRow", "Ability_JiQiao"},
                     {"YinYueTextRow", "Ability_YinYue"}};
    for (const auto& a : abilities)
        EXPECT_EQ(TextOf(std::string(a.row) + "/Label"), LanguageController::GetLocalT(a.key)) << a.row;
}

TEST_F(CatalogueTest, GenreButtonsFollowThePriorityOrderWithTheirPicturesAndLabels) {
    NewGame();
    // The row number does three jobs below: the button's place in the list, its Order, and the
    // genre number a click records. Inserting a genre therefore shifts each row after it.
    const struct {
        const char* key;
        const char* name;
        const char* picture;
    } genres[] = {{"Item_Cosplay_Index", "角色扮演", "SuCai3/角色扮演"},
                  {"Item_Shooting_Index", "射击冒险", "SuCai3/射击"},
                  {"Item_Action_Index", "动作技巧", "SuCai3/动作"},
                  {"Item_LeisureTime_Index", "休闲", "SuCai2/休闲"},
                  {"Item_Speed_Index", "竞速", "SuCai3/竞速"}};
    auto& buttons = MainTypeController::Instance()->MainTypeButton_;
    // The loop indexes five buttons, so a shorter list must end the test here.
    ASSERT_EQ(buttons.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(genres[i].name);
        auto* b = buttons[i]->GetComponent<MainTypeButton>();
        EXPECT_EQ(b->Order, i);
        EXPECT_EQ(b->Level, genres[i].key);
        EXPECT_EQ(buttons[i]->Find("CosPlayB")->FindChild("NameText")->GetComponent<Text>()->text, genres[i].name);
        // Here the sprites themselves are compared, which relies on LoadSprite returning the same
        // object for the same path.
        EXPECT_EQ(buttons[i]->FindChild("Picture")->GetComponent<Image>()->sprite,
                  Resources::LoadSprite(genres[i].picture));
        OpenSetupPage();
        ChooseGenre(i);
        EXPECT_EQ(Data().Dangqianxuanzhongdezhuyaoleixing, i);
        EXPECT_EQ(Data().MainTypes, i);
        EXPECT_EQ(Data().DangqianxuanzhongMainType_Image, genres[i].picture);
        EXPECT_EQ(Data().LINSHI_icon, genres[i].picture);
        EXPECT_EQ(TextOf("MainTypeName"), genres[i].name);
        Press("GameStartOpenCloseButton.CloseGameStartPanelShow");
        Frames(1);
    }
    // Five of these components exist; Instance() must yield the one on the first button.
    EXPECT_EQ(MainTypeButton::Instance(), buttons[0]->GetComponent<MainTypeButton>());
}

TEST_F(CatalogueTest, TheGenresRatingValueComesFromItsMastery) {
    NewGame();
    (*Data().MainTypeInformation)["Item_Shooting_Index"] = 3;
    OpenSetupPage();
    ChooseGenre(1);
    // Mastery 3 gives 4.5, which fits 1.5 for each level. Genre 0 keeps the mastery of a new game
    // and shows 1.5 below, so the value follows the clicked genre.
    EXPECT_DOUBLE_EQ(Data().MainTypeLevelNow, 4.5);
    EXPECT_DOUBLE_EQ(Data().AMainTypeShowMai, 1.5);
    EXPECT_EQ(TextOf("MainTypeLevel"), "4.5");
    ChooseGenre(0);
    EXPECT_EQ(TextOf("MainTypeLevel"), "1.5");
}

TEST_F(CatalogueTest, ThemesAreLabelsOnly) {
    NewGame();
    auto& buttons = SecondTypeController::Instance()->SecondTypeButton_;
    const char* names[] = {"剑仙传奇", "丧尸世界", "炸弹人", "CSSGO", "极速小车", "赛博朋克",
                           "吸血鬼",   "海盗",     "网球",   "滑雪",  "烹饪"};
    ASSERT_EQ(buttons.size(), 11u);
    OpenSetupPage();
    // A known allocation, so that the check of Meishu_dapei in the loop shows that no theme click
    // alters it.
    Allocate(2, 2, 2, 2);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(buttons[i]->Find("SecondB")->FindChild("NameText")->GetComponent<Text>()->text, names[i]);
        // Theme 0 is not clicked: it must already be the chosen one when the page opens.
        if (i > 0) ChooseTheme(i);
        EXPECT_EQ(Data().SecondTypes, i);
        EXPECT_EQ(TextOf("SecondTypeName"), names[i]);
        EXPECT_EQ(Data().Meishu_dapei, 2);
    }
}

// Start-up with a copy of the assets whose definitions are broken in a given way.
class CatalogueErrorTest : public DevelopmentTest {
protected:
    // Usable only between SetUp and TearDown, while the copy exists.
    std::filesystem::path Folder(const char* name) const { return assets->Folder(name); }
    std::unique_ptr<CopiedAssets> assets;
    void SetUp() override {
        DevelopmentTest::SetUp();
        // Comes after the base SetUp because the copy is placed under the fixture's dataDir.
        assets = std::make_unique<CopiedAssets>(dataDir / "assets");
    }
    void TearDown() override {
        // Reverse order of SetUp: the copy goes before the base fixture that provides its folder.
        assets.reset();
        DevelopmentTest::TearDown();
    }
};

TEST_F(CatalogueErrorTest, AnEmptyFolderOrATwiceDefinedKeyStopsStartUpNamingTheFile) {
    const struct {
        const char* what;
        const char* folder;
        // True deletes the folder's files and leaves duplicateOf null; false copies the
        // duplicateOf file to ZCopy.json.
        bool empty;
        const char* duplicateOf;
        const char* named;
    } cases[] = {
        {"no genres", "TypeMatching", true, nullptr, "Resources/TypeMatching"},
        {"no themes", "SecondType", true, nullptr, "Resources/SecondType"},
        {"genre key twice", "TypeMatching", false, "Cosplay", "Resources/TypeMatching/ZCopy"},
        {"theme key twice", "SecondType", false, "HaiDao", "Resources/SecondType/ZCopy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the damage of the case before. The third case copies Cosplay.json, which the
        // first one has deleted, and copy_file would throw without it.
        assets->Reset();
        if (c.empty) {
            for (auto& f : std::filesystem::directory_iterator(Folder(c.folder))) std::filesystem::remove(f.path());
        } else {
            // The copy has the same contents, hence the same key; only the file name is new.
            std::filesystem::copy_file(Folder(c.folder) / (std::string(c.duplicateOf) + ".json"),
                                       Folder(c.folder) / "ZCopy.json");
        }
        LoadScene();
        const std::string& message = Application::fatalError();
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        if (!c.empty) {
            // For a duplicate the message has to name both files, the copy and the one that first
            // held the key.
            EXPECT_NE(message.find(std::string(c.folder) + "/" + c.duplicateOf), std::string::npos) << message;
        }
        const char* root = std::string(c.folder) == "TypeMatching" ? "MainTypeButtonRoot" : "SecondTypeButtonRoot";
        // No button at all may be left, even where only one of many definitions is at fault.
        EXPECT_TRUE(Find(root)->children().empty());
        SceneManager::Unload();
    }
}

TEST_F(CatalogueErrorTest, ABrokenDefinitionIsLeftOutWithAWarning) {
    // This one lacks its closing brace and cannot be parsed. The next is well-formed JSON, so it
    // has to be turned down for its contents.
    std::ofstream(Folder("SecondType") / "Broken.json") << "{\"Index\": 3";
    std::ofstream(Folder("SecondType") / "Unknown.json") << R"({"Index": "X", "Priority": 1, "Type": "太空"})";
    LoadScene();
    EXPECT_TRUE(Application::fatalError().empty());
    // The same 11 as with undamaged assets: neither bad file adds a button or costs another theme
    // its own.
    EXPECT_EQ(SecondTypeController::Instance()->SecondTypeButton_.size(), 11u);
    EXPECT_TRUE(LogContains("Resources/SecondType/Broken"));
    EXPECT_TRUE(LogContains("Resources/SecondType/Unknown"));
}
}  // namespace
