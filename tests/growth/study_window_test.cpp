// The study window as a player meets it: how it opens, its tabs and lists, the tutorial's last step, the help
// card, presses with nothing selected, and where its levels show up afterwards.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/save_format.h"
#include "game/core/tutorial.h"
#include "game/core/ui_kit.h"
#include "game/growth/genre_study.h"
#include "study_fixture.h"

namespace {
// Each test drives the loaded scene by object and handler names, then compares the widgets with
// the player data behind them. Clicking a list cell stores the chosen genre twice, as the key
// MainTypeLevelName and as the index Study_Level_linggan_num; the study handlers work on that
// choice and the lists are redrawn afterwards. Experience from a paid study is a random draw, so
// tests that check it fix the draw before the press. A video pays out on a later frame, so frames
// must run before its result is read. The two arrays are in genre index order, which is also the
// list order of a new game.
constexpr const char* kGenreNames[] = {"角色扮演", "射击冒险", "动作技巧", "休闲", "竞速"};
// Entry i belongs to the genre in kGenreNames[i], so the two arrays must be reordered together.
constexpr const char* kGenrePictures[] = {"SuCai2/cosplay", "SuCai2/射击", "SuCai2/拳击 新的", "SuCai2/休闲",
                                          "SuCai2/戴墨镜赛车版"};

class StudyWindowTest : public StudyFixture {
protected:
    bool CellOn(int cell) { return Find(Cell(cell))->GetComponent<Toggle>()->isOn(); }
    // The number is a place in the list, not a genre index. The two agree in a new game but part
    // when a save holds the genres in another order.
    static std::string Cell(int cell) { return "MainTypeSlot_" + std::to_string(cell); }
    // The tests compare this pointer with what Resources::LoadSprite returns, so they check that
    // it is the same sprite object, not that the pixels are alike.
    Sprite* CellPicture(int cell) { return Find(Cell(cell) + "/StudyImage")->GetComponent<Image>()->sprite; }
    std::string Label(const std::string& button) { return ui::LabelOf(Find(button)->GetComponent<Button>())->text; }
    // The genre tab's widgets are shown with its two buttons, the ability tab's with its own.
    void ExpectTab(bool genre) {
        // Both tabs are checked in either case, so a list or button left showing from the other
        // tab fails too.
        EXPECT_EQ(IsActive("MainTypeMianBan"), genre);
        EXPECT_EQ(IsActive("LingGan_ShengjiAnniu"), genre);
        EXPECT_EQ(IsActive("LingGan_shengjianniu_guanggao"), genre);
        EXPECT_EQ(IsActive("NengLiMianBan"), !genre);
        EXPECT_EQ(IsActive("Study_shengjianniu"), !genre);
        EXPECT_EQ(IsActive("Study_shengjianniu_guanggao"), !genre);
    }
};

TEST_F(StudyWindowTest, OpensOnTheGenreTabWithTheFirstGenreSelected) {
    EXPECT_FALSE(IsActive("StudyPanel"));
    OpenStudy();
    EXPECT_TRUE(IsActive("StudyPanel/Panel"));
    EXPECT_TRUE(IsActive("StudyPanel/Backdrop"));
    ExpectTab(true);
    EXPECT_FALSE(IsActive("XuexiPanle"));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(Cell(i) + "/Image/StudyName"), kGenreNames[i]);
        EXPECT_EQ(TextOf(Cell(i) + "/Image/Level"), "1");
        EXPECT_EQ(TextOf(Cell(i) + "/TiLiImage/Meishu_Money_Xiaohao"), "10000");
        EXPECT_EQ(TextOf(Cell(i) + "/TiLiImage/StaminaCost"), "20");
        EXPECT_EQ(CellPicture(i), Resources::LoadSprite(kGenrePictures[i]));
        // Without this, a picture that fails to load on both sides would pass the comparison above
        // as null against null.
        EXPECT_NE(CellPicture(i), nullptr);
        // Exactly one cell may be highlighted, and it must be the one the key below names.
        EXPECT_EQ(CellOn(i), i == 0);
    }
    EXPECT_EQ(Data().MainTypeLevelName, "Item_Cosplay_Index");
    EXPECT_EQ(Data().Study_Level_linggan_num, 0);
    EXPECT_EQ(TextOf("PlayerMoney"), "100000");
    EXPECT_EQ(TextOf("MainTypeMianBan/Detail/Name"), "角色扮演");
    EXPECT_EQ(TextOf("MainTypeMianBan/Detail/LevelText"), "等级 1 / 10");
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// A click where a control is drawn reaches that control, and nothing under the window takes one.
TEST_F(StudyWindowTest, EveryControlTakesTheClicksWhereItIsDrawn) {
    OpenStudy();
    GameObject* root = SceneManager::Active()->root();
    // Gives the object that would receive a click at the centre of the control's drawn rectangle.
    // If something covers the control, the covering object comes back and the comparison fails.
    auto centreOf = [&](const std::string& path) {
        const Rect r = WorldRect(Find(path));
        return ClickTarget(root, r.x + r.w / 2, r.y + r.h / 2);
    };
    for (const char* control :
         {"MainTypeSlot_0", "MainTypeSlot_4", "LingGan_ShengjiAnniu", "LingGan_shengjianniu_guanggao", "MainTypeTab",
          "NengLiTab", "StudyPanel/Panel/Close", "HelpButton"})
        EXPECT_EQ(centreOf(control), Find(control)) << control;
    EXPECT_EQ(ClickTarget(root, 60, 660), Find("StudyPanel/Backdrop/Dim")) << "the bottom bar is out of reach";
    // Here the click must reach no object at all, while over the bottom bar it lands on the dimmed
    // background.
    EXPECT_EQ(ClickTarget(root, 1200, 30), nullptr) << "so is the top bar";
    // The ability controls are hidden on the genre tab, so their places can be tested only after
    // the switch.
    AbilityTab();
    for (const char* control : {"MeiShu", "YinYue", "Study_shengjianniu", "Study_shengjianniu_guanggao"})
        EXPECT_EQ(centreOf(control), Find(control)) << control;
}

TEST_F(StudyWindowTest, TabsSwitchTheListsAndTheirButtons) {
    OpenStudy();
    AbilityTab();
    ExpectTab(false);
    EXPECT_EQ(TextOf("MeiShu/Image/StudyName"), "美术");
    EXPECT_EQ(TextOf("YinYue/Image/StudyName"), "音乐");
    EXPECT_EQ(TextOf("MeiShu/TiLiImage/Meishu_Money_Xiaohao"), "10000");
    EXPECT_TRUE(Find("MeiShu")->GetComponent<Toggle>()->isOn());
    GenreTab();
    ExpectTab(true);
    // Closed on the ability tab, the window opens on the genre tab again.
    AbilityTab();
    CloseStudy();
    EXPECT_FALSE(IsActive("StudyPanel/Panel"));
    OpenStudy();
    ExpectTab(true);
    // The tab's own toggle has to agree with the list shown, or the window would open on genres
    // with the other tab highlighted.
    EXPECT_TRUE(Find("MainTypeTab")->GetComponent<Toggle>()->isOn());
}

TEST_F(StudyWindowTest, TheCloseControlAndTheDimmedBackgroundCloseTheWindow) {
    for (const char* control : {"StudyPanel/Panel/Close", "StudyPanel/Backdrop/Dim"}) {
        SCOPED_TRACE(control);
        OpenStudy();
        // Time is stopped by hand after the window opens, so the 1.0 checked below can come only
        // from closing it.
        Time::timeScale = 0;
        Click(control);
        EXPECT_FALSE(IsActive("StudyPanel/Panel"));
        EXPECT_FALSE(IsActive("StudyPanel/Backdrop"));
        EXPECT_EQ(Time::timeScale, 1.0f);
    }
}

TEST_F(StudyWindowTest, TheBarShowsTheExperienceAndItsNumberOutOfAHundred) {
    // Both values are written before the window opens, because it is drawn from the player data at
    // that moment.
    Data().Xiuxian_Current = 37;
    Data().Meishu_Current = 62;
    OpenStudy();
    Click(Cell(3));
    EXPECT_EQ(Data().MainTypeLevelName, "Item_LeisureTime_Index");
    EXPECT_EQ(Data().Study_Level_linggan_num, 3);
    EXPECT_EQ(TextOf("MainTypeMianBan/Detail/ExperienceNumber"), "37");
    EXPECT_EQ(TextOf("MainTypeMianBan/Detail/ExperienceMax"), "/ 100");
    // The bar fills by experience over 100: 37 gives 0.37.
    EXPECT_FLOAT_EQ(Find("MainTypeMianBan/Detail/ExperienceBar/Fill")->GetComponent<Image>()->fillAmount, 0.37f);
    // No ability is clicked here: MeiShu is the one selected at first, so its 62 is what the
    // detail shows.
    AbilityTab();
    EXPECT_EQ(TextOf("NengLiMianBan/Detail/ExperienceNumber"), "62");
    EXPECT_FLOAT_EQ(Find("NengLiMianBan/Detail/ExperienceBar/Fill")->GetComponent<Image>()->fillAmount, 0.62f);
}

TEST_F(StudyWindowTest, TheTopLevelGreysTheButtonsOfItsTab) {
    // One ability and one genre start at the top level of 10 while the rest stay lower, so the
    // same buttons can be seen in both states as the selection moves.
    Data().PlayerJiQiao = 10;
    (*Data().MainTypeInformation)["Item_Speed_Index"] = 10;
    OpenStudy();
    EXPECT_EQ(Label("LingGan_ShengjiAnniu"), "学习");
    EXPECT_EQ(Label("LingGan_shengjianniu_guanggao"), "看视频升级");
    Click(Cell(4));
    EXPECT_EQ(Label("LingGan_ShengjiAnniu"), "已满级");
    EXPECT_EQ(Label("LingGan_shengjianniu_guanggao"), "已满级");
    EXPECT_TRUE(IsActive("MainTypeMianBan/Detail/MaxBadge"));
    // The handler is called directly, so a press at level 10 is answered with a line of text even
    // though the button already reads as finished.
    Press("StudyLevel.LevelButton");
    EXPECT_EQ(TextOf("XuexiPanle/Text"), "竞速已经满级（10 级），不能再提升了");
    AbilityTab();
    EXPECT_EQ(Label("Study_shengjianniu"), "学习");
    Click("JiQiao");
    EXPECT_EQ(Label("Study_shengjianniu"), "已满级");
    EXPECT_TRUE(IsActive("JiQiao/Image/MaxTag"));
    EXPECT_FALSE(IsActive("MeiShu/Image/MaxTag"));
}

TEST_F(StudyWindowTest, TheLineAndTheLogTellWhatAStepDid) {
    Data().Shejimaoxian_Current = 90;
    OpenStudy();
    Click(Cell(1));
    // The draw is fixed right before the press that uses it. 90 + 7 = 97 stays under 100, so the
    // line reports experience and no level.
    MakeNextDraw(7);
    Press("StudyLevel.LevelButton");
    EXPECT_EQ(TextOf("XuexiPanle/Text"), "学习完成：射击冒险经验 +7");
    // 97 + 12 = 109 passes 100, so this press reaches level 2 and the line names both the level
    // and the gain.
    MakeNextDraw(12);
    Press("StudyLevel.LevelButton");
    EXPECT_EQ(TextOf("XuexiPanle/Text"), "学习完成：射击冒险升到 2 级！（经验 +12）");
    Press("StudyLevel.Guanggao_LevelButton");
    // The video adds a whole level, from 2 to 3, with no experience in its text, and its reward
    // needs these frames to arrive.
    Frames(2);
    EXPECT_EQ(TextOf("XuexiPanle/Text"), "看完视频：射击冒险升到 3 级！");
    // The line holds just the latest result, while the log must still contain the earlier one.
    const std::string log = TextOf("MsgText");
    EXPECT_NE(log.find("学习完成：射击冒险升到 2 级！"), std::string::npos);
    EXPECT_NE(log.find("看完视频：射击冒险升到 3 级！"), std::string::npos);
    // The cell stays selected and highlighted through the rebuilds.
    EXPECT_TRUE(CellOn(1));
    EXPECT_FALSE(CellOn(0));
    EXPECT_EQ(TextOf(Cell(1) + "/Image/Level"), "3");
    // A genre's price is 10000 times its level, so level 3 costs 30000.
    EXPECT_EQ(TextOf(Cell(1) + "/TiLiImage/Meishu_Money_Xiaohao"), "30000");
    CloseStudy();
    OpenStudy();
    EXPECT_FALSE(IsActive("XuexiPanle"));
}

// Opening the study window is the end of the tutorial: the hint goes and the game it paused runs again.
TEST_F(StudyWindowTest, TheTutorialsLastHintPointsAtTheStudyButtonAndOpeningTheWindowEndsIt) {
    XinShouYinDao::Instance()->disibu_xuexi_open();
    Time::timeScale = 0;
    const Rect button = WorldRect(Find("StudyButton"));
    const Rect arrow = WorldRect(Find("xuexi/Arrow/Step0"));
    // The arrow has to lie within the button's width, with its lower edge at most 4 units below
    // the button's top. Larger y values are further down the screen.
    EXPECT_GE(arrow.x, button.x);
    EXPECT_LE(arrow.x + arrow.w, button.x + button.w);
    EXPECT_LE(arrow.y + arrow.h, button.y + 4);
    Click("StudyButton");
    EXPECT_FALSE(IsActive("xuexi"));
    EXPECT_FALSE(Data().disibu);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The flag must be cleared in the save as well, or the hint would return after a restart.
    EXPECT_FALSE(Saved("disibu").get<bool>());
}

// Such a press charges nothing and enters no key; the list then selects the highlighted cell as after any press.
TEST_F(StudyWindowTest, PressesWithNoGenreSelectedOrAnUnknownOneStudyNothing) {
    for (const char* key : {"", "Item_Nothing_Index"}) {
        for (const char* handler : {"StudyLevel.LevelButton", "StudyLevel.Guanggao_LevelButton"}) {
            SCOPED_TRACE(std::string(handler) + " with \"" + key + "\"");
            OpenStudy();
            // One case clears the optional altogether, the other stores a key that belongs to no
            // genre. Neither may add an entry to MainTypeInformation.
            if (*key)
                Data().MainTypeLevelName = key;
            else
                Data().MainTypeLevelName.reset();
            // This must be a copy: a reference would follow the press and compare equal to itself.
            const PlayerData before = Data();
            // With the earlier save forgotten, anything read back below was written by this press.
            ForgetSave();
            Press(handler);
            Frames(2);
            EXPECT_EQ(Data().MainTypeInformation, before.MainTypeInformation);
            EXPECT_EQ(Data().Money, before.Money);
            EXPECT_EQ(Data().PlayerTiLi_Current, before.PlayerTiLi_Current);
            for (const StudyRowCase& row : StudyRows()) EXPECT_EQ(Experience(row), 0) << row.name;
            // The two sides are compared as truth values: the paid study must leave a save, and
            // the video press must leave none.
            EXPECT_EQ(std::string(handler) == "StudyLevel.LevelButton", !ReadSave().empty())
                << "a study press is saved as any study press is";
            EXPECT_EQ(Data().MainTypeLevelName, "Item_Cosplay_Index");
            EXPECT_TRUE(CellOn(0));
            CloseStudy();
        }
    }
}

TEST_F(StudyWindowTest, TheGenreListFollowsTheSavedOrderAndRepairsStalePrices) {
    // The stored prices disagree with the levels on purpose: Shooting is at level 2 with 40000,
    // Speed at level 4 with 10000. The keys are also in an order of their own, which the list has
    // to keep.
    WriteSave(R"({"FirstStudy": true, "Money": 500000, "PlayerTiLi_Current": 100,
        "MainTypeInformation": {"Item_Speed_Index": 4, "Item_Action_Index": 1, "Item_LeisureTime_Index": 2,
                                "Item_Shooting_Index": 2, "Item_Cosplay_Index": 10},
        "Shejimaoxian_NeedMoney": 40000, "JingSu_NeedMoney": 10000, "Juesebanyan_NeedMoney": 10000,
        "PlayerMeiShu": 3, "Meishu_NeedMoney": 10000, "PlayerJuQing": 1, "JuQing_NeedMoney": 10000})");
    LoadScene();
    OpenStudy();
    // Expected cells in the order of the saved keys, priced by level: 4 gives 40000, 2 gives
    // 20000, 10 gives 100000.
    const struct {
        const char* name;
        const char* level;
        const char* price;
        const char* picture;
    } cells[] = {{"竞速", "4", "40000", "SuCai2/戴墨镜赛车版"},
                 {"动作技巧", "1", "10000", "SuCai2/拳击 新的"},
                 {"休闲", "2", "20000", "SuCai2/休闲"},
                 {"射击冒险", "2", "20000", "SuCai2/射击"},
                 {"角色扮演", "10", "100000", "SuCai2/cosplay"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(Cell(i) + "/Image/StudyName"), cells[i].name);
        EXPECT_EQ(TextOf(Cell(i) + "/Image/Level"), cells[i].level);
        EXPECT_EQ(TextOf(Cell(i) + "/TiLiImage/Meishu_Money_Xiaohao"), cells[i].price);
        EXPECT_EQ(CellPicture(i), Resources::LoadSprite(cells[i].picture));
        EXPECT_EQ(IsActive(Cell(i) + "/Image/MaxTag"), i == 4);
    }
    EXPECT_EQ(Data().MainTypeLevelName, "Item_Speed_Index");  // the first cell
    Click(Cell(3));
    EXPECT_EQ(Data().Study_Level_linggan_num, 1);  // its genre index, not its place in the list
    // Shooting at level 2 costs 20000, so 500000 becomes 480000; the stale 40000 would have left
    // 460000.
    Press("StudyLevel.LevelButton");
    EXPECT_EQ(Data().Money, 480000) << "charged the repaired price";
    EXPECT_EQ(Data().MainTypeLevelName, "Item_Shooting_Index");
    EXPECT_TRUE(CellOn(3));

    AbilityTab();
    EXPECT_EQ(TextOf("MeiShu/TiLiImage/Meishu_Money_Xiaohao"), "60000");
    // The repair reaches the player data and not just the text. An ability at level 3 costs 60000,
    // while one at level 1 stays at 10000.
    EXPECT_EQ(Data().Meishu_NeedMoney, 60000);
    EXPECT_EQ(TextOf("JuQing/TiLiImage/Meishu_Money_Xiaohao"), "10000");
}

TEST_F(StudyWindowTest, TheHelpCardListsTheGenresOnceHoweverOftenItOpens) {
    OpenStudy();
    for (int round = 0; round < 2; ++round) {
        Press("StudyHelp.Open");
        EXPECT_TRUE(IsActive("StudyHelp"));
        GameObject* root = Find("StudyHelp/Card/Root");
        // Destroyed chips can still be among the children, so they are skipped. The second opening
        // must again count five, not ten.
        size_t live = 0;
        for (const auto& chip : root->children()) live += chip->isDestroyed() ? 0 : 1;
        EXPECT_EQ(live, 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(TextOf("StudyCell_" + std::to_string(i) + "/Image/StudyName"), kGenreNames[i]);
        Press("StudyHelp.Close");
        EXPECT_FALSE(IsActive("StudyHelp"));
        Frames(1);
    }
}

TEST_F(StudyWindowTest, NewMasteryRatesTheNextTitleAndLevelsSurviveARestart) {
    OpenStudy();
    Click(Cell(1));
    Press("StudyLevel.Guanggao_LevelButton");
    Frames(2);
    Frames(1);
    Press("StudyLevel.Guanggao_LevelButton");
    Frames(2);
    AbilityTab();
    Click("JiQiao");
    Press("StudyLevel.Nengli_click");
    Frames(2);
    CloseStudy();
    // Two videos take Shooting from level 1 to 3. ASSERT stops here on a failure, since the checks
    // after the restart would then say nothing about saving.
    ASSERT_EQ(*Data().MainTypeInformation->find("Item_Shooting_Index"), 3);
    ASSERT_EQ(Data().PlayerJiQiao, 2);

    LoadScene();  // the game is started again
    EXPECT_EQ(*Data().MainTypeInformation->find("Item_Shooting_Index"), 3);
    EXPECT_EQ(Data().PlayerJiQiao, 2);
    EXPECT_EQ(Data().JiQiao_NeedMoney, 40000);

    Click("GameStartButton");
    Find("Pingtai_A")->GetComponent<Toggle>()->SetIsOn(true);
    Click("Xiayibu");
    Click("MainTypeButton_1");
    // The rating shown is one and a half times the level: 3 gives 4.5, and the genre never
    // studied, at level 1, gives 1.5.
    EXPECT_EQ(TextOf("MainTypeLevel"), "4.5");
    Click("MainTypeButton_0");
    EXPECT_EQ(TextOf("MainTypeLevel"), "1.5");
}
}  // namespace
