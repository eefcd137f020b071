// Saving and loading as the game scene does it: first start, round trip, damaged saves, failed writes,
// the auto-save and the give-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/core/save_notice_ui.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"
#include "game/progress/statistics.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class SaveControllerTest : public GameFixture {
protected:
    fs::path SlotFolder() const { return SavePath().parent_path(); }
    fs::path Backup() const { return fs::path(SavePath().string() + ".bak"); }
    std::string Log() const { return TextOf("MsgText"); }
    int SaveMessages() const { return Count(Log(), LanguageController::GetLocalT("MSG_SaveComplete")); }
    std::string LoadMessage(const std::string& name) const {
        return FormatMessage(LanguageController::GetLocalT("MSG_LoadComplete"), {name});
    }
    bool NoticeShows(const std::string& part) const {
        return IsActive("SaveNoticePanel") && TextOf("SaveNoticePanel/Message").find(part) != std::string::npos;
    }
    // Files the loader moved aside, with their contents.
    std::vector<std::string> BrokenFiles() const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(SlotFolder()))
            if (entry.path().filename().string().rfind("PlayerData.save.broken-", 0) == 0)
                contents.push_back(ReadFile(entry.path()));
        return contents;
    }
    // A record as a visit to the game leaves it (a brand-new one is greeted as such, not welcomed back).
    static PlayerData Saved(const std::string& name, double money) {
        PlayerData d("Dovatin");
        d.Name = name;
        d.Money = money;
        d.FirstStudy = true;
        return d;
    }
    void SaveNow() { SavaController::Instance()->Save(0); }
};

TEST_F(SaveControllerTest, FirstStartWritesTheNewPlayerAndSaysSoOnly) {
    ASSERT_FALSE(fs::exists(dataDir / "Saves"));
    LoadScene();
    ASSERT_TRUE(fs::is_regular_file(SavePath()));
    EXPECT_EQ(ReadSave(), WriteSaveText(Data()));
    EXPECT_EQ(Data().Name, "Dovatin");
    EXPECT_EQ(Data().Money, 100000.0);
    EXPECT_GE(SaveMessages(), 1);
    EXPECT_EQ(Log().find(LoadMessage("Dovatin")), std::string::npos);
    EXPECT_TRUE(LogContains("需要创建playerdata么"));
    EXPECT_FALSE(IsActive("SaveNoticePanel"));
}

// A brand-new record is welcomed as one: at the first start and after a reset in the menu; a played one is
// welcomed back.
TEST_F(SaveControllerTest, ANewRecordAndAPlayedOneGetTheirOwnGreeting) {
    LoadScene();
    const std::string welcome = FormatMessage(LanguageController::GetLocalT("MSG_NewGame"), {"Dovatin"});
    EXPECT_NE(welcome.find("欢迎来到"), std::string::npos);
    EXPECT_NE(Log().find(welcome), std::string::npos);
    SceneManager::Unload();
    LoadScene();
    EXPECT_NE(Log().find(LoadMessage("Dovatin")), std::string::npos);
    EXPECT_EQ(Log().find(welcome), std::string::npos);
    SceneManager::Unload();
    WriteSave(WriteSaveText(PlayerData("Dovatin")));  // what the menu's reset writes
    LoadScene();
    EXPECT_NE(Log().find(welcome), std::string::npos);
    EXPECT_EQ(Log().find(LoadMessage("Dovatin")), std::string::npos);
}

TEST_F(SaveControllerTest, ARecordSavedByTheGameComesBackOnTheNextVisit) {
    LoadScene();
    Data().Name = "小明 \"引号\" \\ 斜杠";
    Data().Money = 1234.5678;
    Data().Kaifa_Sudu = 0.6f;
    Data().Fans_Num = 9876543210LL;
    (*Data().Inventory)["Item_Index_Coffee"] = 3;
    (*Data().Inventory)["Item_Index_Cola"] = 1;
    Data().mInfoList.push_back(
        {1, "第一部", 7.25, "角色扮演", "奇幻", "Image/MainType/Item_Cosplay_Index", 0.1, "银牌", 42});
    Data().mInfoList.push_back({2, "第二部", 9.5, "射击", "科幻", std::nullopt, 1e12, std::nullopt, 7});
    // Every goal already reached, so that none gives its reward items into the inventory on the next visit.
    for (auto& [key, goal] : StatisticController::Instance()->AchievementDictionary) (*Data().Achievement)[key] = true;
    SaveNow();
    const PlayerData saved = Data();
    EXPECT_NE(ReadSave().find("\"Kaifa_Sudu\": 0.6,"), std::string::npos);

    Data().Money = 1;
    SavaController::Instance()->Load(0);
    EXPECT_EQ(Data(), saved);

    // The next visit starts from it (start-up then recomputes a few derived values of its own).
    SceneManager::Unload();
    LoadScene();
    EXPECT_EQ(Data().Name, saved.Name);
    EXPECT_EQ(Data().Money, saved.Money);
    EXPECT_EQ(Data().Kaifa_Sudu, saved.Kaifa_Sudu);
    EXPECT_EQ(Data().Fans_Num, saved.Fans_Num);
    EXPECT_EQ(Data().Inventory, saved.Inventory);
    EXPECT_EQ(Data().mInfoList, saved.mInfoList);
    EXPECT_NE(Log().find(LoadMessage("小明 \"引号\" \\ 斜杠")), std::string::npos);
    EXPECT_FALSE(IsActive("SaveNoticePanel"));
}

// Saves that are readable JSON objects load what they can; the rest is broken and set aside.
TEST_F(SaveControllerTest, DamagedSavesLoadAsFarAsTheyCanAndTheGameGoesOn) {
    const std::string good = WriteSaveText(Saved("小红", 777));
    const std::string withoutMaxTime = std::regex_replace(good, std::regex("  \"MaxTime\": [0-9]+,\n"), "");
    ASSERT_NE(withoutMaxTime, good);
    std::string withExtra = good;
    withExtra.insert(2, "  \"NoSuchField\": [1, 2, {\"a\": null}],\n");
    const std::string wrongTyped = std::regex_replace(good, std::regex("\"Fans_Num\": 0"), "\"Fans_Num\": \"很多\"");
    ASSERT_NE(wrongTyped, good);
    const std::string tooLarge = std::regex_replace(good, std::regex("\"Money\": 777.0"), "\"Money\": 1e400");
    ASSERT_NE(tooLarge, good);
    const std::string deep = std::regex_replace(good, std::regex("\"Fans_Num\": 0"),
                                                "\"Fans_Num\": " + std::string(50000, '[') + std::string(50000, ']'));
    std::string randomBytes;
    for (int i = 0; i < 512; ++i) randomBytes += static_cast<char>((i * 7919 + 13) % 256);

    const struct {
        const char* name;
        std::string text;
        bool broken;
        const char* warningAbout;  // a field named in a debug-log warning, or ""
    } cases[] = {
        {"missing field", withoutMaxTime, false, ""},
        {"extra member", withExtra, false, ""},
        {"wrong-typed member", wrongTyped, false, "Fans_Num"},
        {"wrong-typed member nested very deep", deep, false, "Fans_Num"},
        {"number beyond a double", tooLarge, true, ""},
        {"truncated", good.substr(0, good.size() / 2), true, ""},
        {"empty", "", true, ""},
        {"random bytes", randomBytes, true, ""},
        {"array", "[1, 2, 3]\n", true, ""},
    };
    // Read by the scene's load, or ahead on another thread while the scene is built (as the game's start does).
    for (const bool ahead : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (ahead ? ", read ahead" : ""));
            SceneManager::Unload();
            fs::remove_all(dataDir / "Saves");
            WriteSave(c.text);
            const size_t logBefore = LogLines().size();
            if (ahead) SavaController::ReadAhead(0);
            LoadScene();
            if (c.broken) {
                EXPECT_EQ(BrokenFiles(), std::vector<std::string>{c.text});
                EXPECT_EQ(Data().Name, "Dovatin");
                EXPECT_EQ(Data().Money, 100000.0);
                EXPECT_EQ(ReadSave(), WriteSaveText(Data()));  // the new record is the save now
                EXPECT_TRUE(NoticeShows("PlayerData.save.broken-"));
                EXPECT_NE(Log().find("PlayerData.save.broken-"), std::string::npos);
            } else {
                EXPECT_TRUE(BrokenFiles().empty());
                EXPECT_EQ(Data().Name, "小红");
                EXPECT_EQ(Data().Money, 777.0);
                EXPECT_EQ(Data().MaxTime, 50);
                EXPECT_EQ(Data().Fans_Num, 0);
                EXPECT_NE(Log().find(LoadMessage("小红")), std::string::npos);
                EXPECT_FALSE(IsActive("SaveNoticePanel"));
            }
            bool warned = false;
            for (size_t i = logBefore; i < LogLines().size(); ++i)
                warned = warned || (*c.warningAbout && LogLines()[i].find(c.warningAbout) != std::string::npos);
            EXPECT_EQ(warned, *c.warningAbout != '\0');
            Ticks(1);  // the clock runs
        }
}

TEST_F(SaveControllerTest, ABrokenSaveFallsBackToTheBackup) {
    WriteSave(WriteSaveText(Saved("旧存档", 555)));
    fs::rename(SavePath(), Backup());
    WriteSave("{\"Name\": \"半个文件");
    LoadScene();
    EXPECT_EQ(Data().Name, "旧存档");
    EXPECT_EQ(Data().Money, 555.0);
    EXPECT_EQ(BrokenFiles(), std::vector<std::string>{"{\"Name\": \"半个文件"});
    EXPECT_TRUE(NoticeShows("PlayerData.save.broken-"));
    EXPECT_NE(Log().find(LoadMessage("旧存档")), std::string::npos);
    EXPECT_NE(ReadSave().find("\"Name\": \"旧存档\""), std::string::npos);  // the start step saved it back
}

// A save read ahead is the one the scene loads only while it is the slot's chosen: a slot chosen since is read then.
TEST_F(SaveControllerTest, ASaveReadAheadIsUsedOnlyForTheSlotItWasReadFor) {
    WriteSave(WriteSaveText(Saved("一号", 111)), 0);
    WriteSave(WriteSaveText(Saved("二号", 222)), 1);
    SavaController::ReadAhead(0);
    SaveSlots::Choose(1);
    LoadScene();
    EXPECT_EQ(Data().Name, "二号");
    EXPECT_EQ(Data().Money, 222.0);
    SceneManager::Unload();
    SaveSlots::Choose(0);
    LoadScene();
    EXPECT_EQ(Data().Name, "一号");
}

TEST_F(SaveControllerTest, TheNoticeHidesAfterSomeSecondsEvenWhilePausedOrWhenClosed) {
    WriteSave("not json");
    LoadScene();
    ASSERT_TRUE(IsActive("SaveNoticePanel"));
    Time::timeScale = 0;
    Seconds(SaveNotice::kShownSeconds + 0.5f);
    EXPECT_FALSE(IsActive("SaveNoticePanel"));
    SaveNotice::Instance()->Show("再来一次");
    EXPECT_TRUE(NoticeShows("再来一次"));
    Click("SaveNoticePanel/Close");
    EXPECT_FALSE(IsActive("SaveNoticePanel"));
}

// A save that cannot be written leaves the old file, is not announced, tells the player, and is retried.
TEST_F(SaveControllerTest, AFailedWriteKeepsTheOldFileAndTheNextSaveTriesAgain) {
    LoadScene();
    const std::string before = ReadSave();
    const fs::path obstacle = file_io::TempFileFor(SavePath());
    fs::create_directories(obstacle / "blocked");  // the temporary file cannot be created
    Data().Money = 4321;
    const int announced = SaveMessages();
    SaveNow();
    EXPECT_EQ(ReadSave(), before);
    EXPECT_EQ(SaveMessages(), announced);
    EXPECT_TRUE(NoticeShows(".tmp"));
    EXPECT_TRUE(LogContains("Save failed"));
    Frames(1);  // the game goes on

    fs::remove_all(obstacle);
    SaveNow();
    EXPECT_NE(ReadSave().find("\"Money\": 4321.0"), std::string::npos);
    EXPECT_EQ(ReadFile(Backup()), before);
    EXPECT_EQ(SaveMessages(), announced + 1);
}

TEST_F(SaveControllerTest, AFirstStartThatCannotCreateTheSlotFolderStillPlays) {
    fs::create_directories(dataDir / "Saves");
    std::ofstream(dataDir / "Saves" / "0") << "a file where the slot folder should be";
    LoadScene();
    EXPECT_EQ(SaveMessages(), 0);
    EXPECT_TRUE(NoticeShows("Saves/0"));
    Ticks(1);

    fs::remove(dataDir / "Saves" / "0");
    SaveNow();
    EXPECT_EQ(ReadSave(), WriteSaveText(Data()));
    EXPECT_EQ(SaveMessages(), 1);
}

TEST_F(SaveControllerTest, TheAutoSaveRunsOnceAfter300SecondsUnlessAGameIsInDevelopment) {
    for (const bool developing : {true, false}) {
        SCOPED_TRACE(developing ? "developing" : "idle");
        SceneManager::Unload();
        LoadScene();
        // Keep the clock's day-end saves and the development steps out of the way.
        Data().GameSudu = 10000;
        Data().Kaifa_Sudu = 10000;
        Data().DevelopingGames = developing;
        Data().Money = 2468;
        const int announced = SaveMessages();
        Seconds(SavaController::kAutoSaveSeconds - 1);
        EXPECT_EQ(SaveMessages(), announced);
        Seconds(2);
        EXPECT_EQ(SaveMessages(), announced + (developing ? 0 : 1));
        EXPECT_EQ(ReadSave().find("\"Money\": 2468.0") != std::string::npos, !developing);
        Seconds(SavaController::kAutoSaveSeconds + 1);
        EXPECT_EQ(SaveMessages(), announced + (developing ? 0 : 1));  // once per visit
    }
}

TEST_F(SaveControllerTest, TheDayEndSaveHappensDuringADevelopmentRun) {
    LoadScene();
    Data().GameSudu = 0.1f;
    Data().Kaifa_Sudu = 10000;
    Data().DevelopingGames = true;
    Data().DateTime_Ri = 22;
    const int announced = SaveMessages();
    Ticks(3);
    EXPECT_EQ(SaveMessages(), announced + 1);
}

TEST_F(SaveControllerTest, GivingUpRemovesTheSaveAndItsBackupButKeepsBrokenFiles) {
    WriteSave("broken");
    LoadScene();  // the broken file is set aside, a new save written
    SaveNow();    // a backup now exists too
    ASSERT_TRUE(fs::exists(Backup()));
    Global().quxiao();
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_EQ(BrokenFiles(), std::vector<std::string>{"broken"});
}
}  // namespace
