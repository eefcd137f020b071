// The three save slots: each saved and loaded on its own, the cards of the menu's chooser read without the game,
// broken, deleted and given-up slots that leave the others alone, and a save of the first slot from before.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/scene.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/core/save_slots.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;
using SaveSlots::State;

// Builds save files on disk, drives the title menu's chooser or the game scene over them, and
// compares the save folder before and after. Game makes the text of a save, SaveFiles takes a
// snapshot of names and contents, and Without drops one slot from a snapshot so that the remaining
// slots can be compared byte for byte. OpenChooser has to run before the card helpers, since they
// look up objects of that window. Slots count from 0 in code and paths but from 1 on screen, so
// slot 2 is shown as "存档 3".
class SaveSlotsTest : public GameFixture {
protected:
    // The text of a game as a visit to it leaves it.
    static std::string Game(const std::string& name, double money, int archived = 0) {
        PlayerData d("Dovatin");
        d.Name = name;
        d.Money = money;
        d.FirstStudy = true;
        d.Fans_Num = 4321;
        d.DateTime_Nian = 3;
        d.DateTime_yue = 5;
        d.DateTime = 12;
        d.DateTime_Ri = 9;
        // Ids run from 1 to `archived`, and GamesaveNum below is set to the same count, so the
        // list and its counter agree. With 0 the list stays empty.
        for (int i = 1; i <= archived; ++i)
            d.mInfoList.push_back(
                {i, "作品" + std::to_string(i), 7.5, "射击", "科幻", std::nullopt, 1000.0, std::nullopt, 5});
        d.GamesaveNum = archived;
        return WriteSaveText(d);
    }
    fs::path Backup(int slot) const { return SavePath(slot).string() + ".bak"; }
    // Every file of the data folder's saves with its contents: what must stay as it was. (The lock file that a game
    // playing a slot holds is empty, and stays.)
    std::map<std::string, std::string> SaveFiles() const {
        // A missing folder gives an empty map, because the recursive iterator would throw on it.
        std::map<std::string, std::string> files;
        if (!fs::exists(dataDir / "Saves")) return files;
        for (const auto& e : fs::recursive_directory_iterator(dataDir / "Saves"))
            if (e.is_regular_file() && e.path().filename() != SaveSlots::kLockFile)
                files[fs::relative(e.path(), dataDir).string()] = ReadFile(e.path());
        return files;
    }
    // Takes the map by value, so the caller's snapshot stays whole and can be compared again. The
    // prefix ends in a slash, so the match is on the whole folder name and not on its first digit.
    static std::map<std::string, std::string> Without(std::map<std::string, std::string> files, int slot) {
        const std::string prefix = "Saves/" + std::to_string(slot) + "/";
        std::erase_if(files, [&](const auto& f) { return f.first.rfind(prefix, 0) == 0; });
        return files;
    }
    // Returns the contents and not the names, because the part after "broken-" varies. Being a
    // set, it counts two files with equal contents once.
    std::set<std::string> KeptAside(int slot) const {
        std::set<std::string> contents;
        for (const auto& e : fs::directory_iterator(SavePath(slot).parent_path()))
            if (e.path().filename().string().rfind("PlayerData.save.broken-", 0) == 0)
                contents.insert(ReadFile(e.path()));
        return contents;
    }
    void OpenChooser() {
        LoadScene("CaiDan");
        Click("EnterGame");
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(IsActive("SlotChooserWindow"));
    }
    // A card's button, and the scene it loads.
    void ClickCard(int slot, const std::string& button) {
        Click("SlotCard" + std::to_string(slot) + "/" + button);
        // The click only asks for the scene. The load is carried out here, and the frame after it
        // lets the new scene run before a test looks at it.
        SceneManager::ApplyPendingLoad();
        Frames(1);
    }
    std::string Card(int slot, const std::string& part) const {
        return TextOf("SlotCard" + std::to_string(slot) + "/" + part);
    }
    bool CardShows(int slot, const std::string& part) const {
        return IsActive("SlotCard" + std::to_string(slot) + "/" + part);
    }
    bool InGame() const { return SceneManager::Active()->name() == "SampleScene"; }
};

TEST_F(SaveSlotsTest, ThreeSlotsAreSavedAndLoadedIndependently) {
    const std::string names[] = {"甲", "乙", "丙"};
    for (int slot = 0; slot < SaveSlots::kCount; ++slot) {
        SCOPED_TRACE(slot);
        // Taken anew on each pass, so the last pass checks that playing slot 2 leaves the files of
        // both slots saved earlier alone.
        const auto before = SaveFiles();
        SaveSlots::Choose(slot);
        LoadScene();
        EXPECT_EQ(SavaController::Instance()->VisitSlot(), slot);
        EXPECT_EQ(TextOf("GameMenuWindow/Panel/Title"), "游戏菜单 · 存档 " + std::to_string(slot + 1));
        Data().Name = names[slot];
        Data().Money = 1000.0 * (slot + 1);
        ASSERT_TRUE(Global().SaveOnQuit());
        if (slot == 2) {
            // The auto-save goes to the slot played too.
            Data().GameSudu = 10000;
            // Set after SaveOnQuit has written 3000, so 2468 can reach the file only through the
            // auto-save.
            Data().Money = 2468;
            // One second past the interval, so that the auto-save is surely due.
            Seconds(SavaController::kAutoSaveSeconds + 1);
            EXPECT_NE(ReadSave(2).find("\"Money\": 2468.0"), std::string::npos);
        }
        SceneManager::Unload();
        EXPECT_EQ(Without(SaveFiles(), slot), Without(before, slot));
    }
    // Loads in another order than the saving, so a slot that merely kept the last state would
    // show. It ends on 2, which the check after the loop relies on.
    for (int slot : {1, 0, 2}) {
        SCOPED_TRACE(slot);
        SaveSlots::Choose(slot);
        LoadScene();
        EXPECT_EQ(Data().Name, names[slot]);
        EXPECT_EQ(Data().Money, slot == 2 ? 2468 : 1000.0 * (slot + 1));
        SceneManager::Unload();
    }
    SaveSlots::Choose(SaveSlots::kCount);  // not a slot: ignored
    EXPECT_EQ(SaveSlots::Current(), 2);
}

TEST_F(SaveSlotsTest, CardsAreReadWithoutTheGameAndWithoutTouchingAFile) {
    // `broken` is cut off inside its object, as a write that stopped halfway would leave it.
    const std::string good = Game("小明", 1286400, 2), broken = "{\"Money\": 12";
    const struct {
        const char* what;
        const char* save;    // nullptr: no file
        const char* backup;  // nullptr: no file
        State state;
        bool fromBackup;
        bool damagedIsSave;  // else the backup, or none when the state is neither broken nor from the backup
    } cases[] = {
        {"nothing", nullptr, nullptr, State::Empty, false, false},
        {"a game", "good", nullptr, State::Played, false, false},
        {"a game and its backup", "good", "broken", State::Played, false, false},
        {"a broken save", "broken", nullptr, State::Broken, false, true},
        {"a broken save and backup", "broken", "broken", State::Broken, false, true},
        {"a broken save with a good backup", "broken", "good", State::Played, true, true},
        {"a missing save with a good backup", nullptr, "good", State::Played, true, false},
        {"a missing save with a broken backup", nullptr, "broken", State::Broken, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder; otherwise the files of the case before would
        // decide the state.
        fs::remove_all(dataDir / "Saves");
        fs::create_directories(SavePath(1).parent_path());
        // Must not be called with nullptr, as a std::string cannot be built from it. The two
        // checks below see to that.
        auto text = [&](const char* which) { return std::string(which) == "good" ? good : broken; };
        if (c.save) WriteFile(SavePath(1), text(c.save));
        if (c.backup) WriteFile(Backup(1), text(c.backup));
        // A file set aside earlier must not count as part of the slot: the case "nothing" has this
        // file and still expects Empty.
        WriteFile(SavePath(1).string() + ".broken-20240101-000000", "an old damaged file, set aside long ago");
        const auto before = SaveFiles();

        const SaveSlots::Summary s = SaveSlots::ReadSummary(1);
        // No controller exists afterwards, so the summary was read without starting a game.
        EXPECT_EQ(GlobalController::Instance(), nullptr);
        EXPECT_EQ(SaveFiles(), before);
        EXPECT_EQ(s.slot, 1);
        EXPECT_EQ(s.state, c.state);
        EXPECT_EQ(s.fromBackup, c.fromBackup);
        // The save is named first when both files are damaged. The backup is named only if the
        // save is missing, and a damaged backup beside a good save is not reported at all.
        const std::string damaged = c.damagedIsSave                        ? SavePath(1).string()
                                    : c.state == State::Broken && c.backup ? Backup(1).string()
                                                                           : "";
        EXPECT_EQ(s.damagedFile, damaged);
        if (s.state == State::Played) {
            EXPECT_EQ(s.name, "小明");
            EXPECT_EQ(s.money, 1286400);
            EXPECT_EQ(s.fans, 4321);
            // Packs the date into one number: 3 * 1000000 + 5 * 10000 + 12 * 100 + 9 = 3051209,
            // that is year 3, month 5, day 12, 9 o'clock.
            EXPECT_EQ(s.year * 1000000 + s.month * 10000 + s.day * 100 + s.hour, 3051209);
            EXPECT_EQ(s.released, 2);
        }
    }
}

// Sets the file's time by hand so that the card's text is known in advance. The count of 2
// released titles is one archived entry plus the one on sale, and 123456 fans are shortened to
// 12.3万.
TEST_F(SaveSlotsTest, ACardShowsTheGameInItWithTheTimeItWasSaved) {
    PlayerData d("Dovatin");
    d.Name = "小明";
    d.Money = 1286400;
    d.Fans_Num = 123456;
    d.DateTime_Nian = 2;
    d.DateTime_yue = 7;
    d.DateTime = 18;
    d.DateTime_Ri = 14;
    d.mInfoList.push_back({1, "作品", 7.5, "射击", "科幻", std::nullopt, 1000.0, std::nullopt, 5});
    d.ShiFouZhengZaiFaShou = true;  // the second title is on sale
    WriteSave(WriteSaveText(d), 2);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so month 5 below is June.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 5;
    local.tm_mday = 1;
    local.tm_hour = 18;
    local.tm_min = 30;
    // Lets mktime work out whether summer time applies; a fixed value could move the hour in some
    // time zones.
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    const utimbuf times{at, at};
    // Has to follow WriteSave, since writing the file sets its time to now.
    ASSERT_EQ(::utime(SavePath(2).c_str(), &times), 0);

    OpenChooser();
    EXPECT_EQ(Card(2, "Number"), "存档 3");
    EXPECT_EQ(Card(2, "TagPill/Tag"), "进行中");
    EXPECT_EQ(Card(2, "Title"), "小明");
    EXPECT_EQ(Card(2, "Figures/Date_row/Date"), "第2年 7月 18日 14时");
    EXPECT_EQ(Card(2, "Figures/Money_row/Money"), "128.6万");
    EXPECT_EQ(Card(2, "Figures/Fans_row/Fans"), "12.3万");
    EXPECT_EQ(Card(2, "Figures/Released_row/Released"), "已发售作品 2 部");
    EXPECT_EQ(Card(2, "SavedAt"), "上次保存：2024-06-01 18:30");
    EXPECT_EQ(Card(2, "Warning"), "");
    EXPECT_EQ(Card(2, "Enter/Text"), "继续游戏");
    EXPECT_TRUE(CardShows(2, "NewGame"));
    EXPECT_TRUE(CardShows(2, "Delete"));
    for (int slot : {0, 1}) {
        EXPECT_EQ(Card(slot, "TagPill/Tag"), "空");
        EXPECT_EQ(Card(slot, "Title"), "空存档位");
        EXPECT_FALSE(CardShows(slot, "Figures"));
        // In an empty slot the main button itself starts a new game, so the separate NewGame
        // button is hidden.
        EXPECT_EQ(Card(slot, "Enter/Text"), "新游戏");
        EXPECT_FALSE(CardShows(slot, "NewGame"));
        EXPECT_FALSE(CardShows(slot, "Delete"));
    }
    Click("SlotChooserWindow/Panel/Close");
    EXPECT_FALSE(IsActive("SlotChooserWindow"));
}

TEST_F(SaveSlotsTest, ABrokenSlotShowsAsBrokenAndLeavesTheOtherTwoIntact) {
    WriteSave(Game("甲", 111), 0);
    WriteSave(Game("乙", 222), 1);
    // Cut off inside a key, so it does not parse. The same text is looked for among the files set
    // aside further down.
    WriteSave("{\"Name\": \"丙\", \"Mon", 2);
    const auto before = SaveFiles();
    OpenChooser();
    EXPECT_EQ(Card(2, "TagPill/Tag"), "已损坏");
    EXPECT_EQ(Card(2, "Title"), "存档已损坏");
    EXPECT_NE(Card(2, "About").find(SavePath(2).string()), std::string::npos);
    EXPECT_EQ(Card(2, "Enter/Text"), "新游戏");
    EXPECT_FALSE(CardShows(2, "NewGame"));
    EXPECT_TRUE(CardShows(2, "Delete"));
    EXPECT_EQ(Card(0, "Title"), "甲");
    EXPECT_EQ(Card(1, "Title"), "乙");
    Click("SlotCard2/Delete");
    EXPECT_NE(TextOf("DeleteSlot/Panel/Message").find("损坏的存档文件会被删除"), std::string::npos);
    Click("DeleteSlot/Panel/Cancel");
    // Neither showing the broken card nor cancelling the deletion may change a file.
    EXPECT_EQ(SaveFiles(), before);

    // A new game in the broken slot keeps the damaged file aside; the other slots stay as they were.
    ClickCard(2, "Enter");
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Data().Name, "Dovatin");
    EXPECT_EQ(KeptAside(2), std::set<std::string>{"{\"Name\": \"丙\", \"Mon"});
    EXPECT_EQ(Without(SaveFiles(), 2), Without(before, 2));

    // The slot counts as played again, so the new game was already written without a quit or an
    // explicit save.
    OpenChooser();
    EXPECT_EQ(Card(2, "TagPill/Tag"), "进行中");
    ClickCard(0, "Enter");
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Data().Name, "甲");
    EXPECT_EQ(Data().Money, 111);
}

// The backup holds the game and the save is not JSON at all. Playing on takes the backup's data
// and sets the damaged save aside instead of overwriting it.
TEST_F(SaveSlotsTest, AGameReadFromItsBackupSaysSo) {
    WriteSave("damaged", 1);
    WriteFile(Backup(1), Game("乙", 222));
    OpenChooser();
    EXPECT_EQ(Card(1, "Title"), "乙");
    EXPECT_NE(Card(1, "Warning").find("将从上一次的备份继续"), std::string::npos);
    ClickCard(1, "Enter");
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Data().Name, "乙");
    EXPECT_EQ(KeptAside(1), std::set<std::string>{"damaged"});
}

TEST_F(SaveSlotsTest, DeletingEmptiesOneSlotAfterAConfirmation) {
    for (int slot = 0; slot < SaveSlots::kCount; ++slot) WriteSave(Game("玩家" + std::to_string(slot), 100), slot);
    // A backup alone is enough for a slot to count as played, so a deletion that left it behind
    // would bring the game back with 50 money.
    WriteFile(Backup(1), Game("玩家1", 50));
    const auto before = SaveFiles();
    OpenChooser();

    Click("SlotCard1/Delete");
    ASSERT_TRUE(IsActive("DeleteSlot/Panel"));
    EXPECT_NE(TextOf("DeleteSlot/Panel/Message").find("存档 2"), std::string::npos);
    EXPECT_NE(TextOf("DeleteSlot/Panel/Message").find("「玩家1」"), std::string::npos);
    Click("DeleteSlot/Panel/Cancel");
    EXPECT_FALSE(IsActive("DeleteSlot/Panel"));
    EXPECT_EQ(SaveFiles(), before);

    Click("SlotCard1/Delete");
    Click("DeleteSlot/Panel/Confirm");
    EXPECT_FALSE(IsActive("DeleteSlot/Panel"));
    EXPECT_FALSE(fs::exists(SavePath(1)));
    EXPECT_FALSE(fs::exists(Backup(1)));
    EXPECT_EQ(SaveFiles(), Without(before, 1));
    EXPECT_EQ(Card(1, "TagPill/Tag"), "空");
    EXPECT_FALSE(CardShows(1, "Delete"));
    EXPECT_EQ(Card(0, "Title"), "玩家0");

    // A file that cannot be removed is told, and the card still shows what is there.
    fs::create_directories(Backup(2) / "in the way");
    Click("SlotCard2/Delete");
    Click("DeleteSlot/Panel/Confirm");
    // After a failure the dialog stays open, because its message is where the player reads what
    // happened.
    EXPECT_TRUE(IsActive("DeleteSlot/Panel"));
    EXPECT_NE(TextOf("DeleteSlot/Panel/Message").find("删除失败"), std::string::npos);
    EXPECT_EQ(Card(0, "Title"), "玩家0");
}

TEST_F(SaveSlotsTest, GivingUpAfterBankruptcyDeletesOnlyTheSlotPlayed) {
    for (int slot = 0; slot < SaveSlots::kCount; ++slot) WriteSave(Game("玩家" + std::to_string(slot), 100), slot);
    const auto before = SaveFiles();
    OpenChooser();
    ClickCard(1, "Enter");
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Data().Name, "玩家1");
    Global().quxiao();
    // Giving up only asks for the title menu; the scene changes here.
    SceneManager::ApplyPendingLoad();
    Frames(1);
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_FALSE(fs::exists(SavePath(1)));
    EXPECT_FALSE(fs::exists(Backup(1)));
    EXPECT_EQ(SaveFiles(), Without(before, 1));
    EXPECT_TRUE(LogContains("删除存档路径" + SavePath(1).string()));
    // The title menu is already loaded, so the button is clicked directly. OpenChooser would load
    // the scene again and hide a menu that came up unusable.
    Click("EnterGame");
    EXPECT_EQ(Card(1, "TagPill/Tag"), "空");
}

TEST_F(SaveSlotsTest, ASaveOfTheFirstSlotFromBeforeShowsAsSlotOneUnchanged) {
    const std::string old = Game("老玩家", 98765, 3);
    // Without a slot number the save goes to slot 0, as the path expected below shows.
    WriteSave(old);
    OpenChooser();
    EXPECT_EQ(Card(0, "Number"), "存档 1");
    EXPECT_EQ(Card(0, "Title"), "老玩家");
    // 98765 is written out in full, while the 1286400 of the earlier test is shortened to 128.6万.
    EXPECT_EQ(Card(0, "Figures/Money_row/Money"), "98765");
    EXPECT_EQ(Card(0, "Figures/Released_row/Released"), "已发售作品 3 部");
    EXPECT_EQ(Card(1, "TagPill/Tag"), "空");
    EXPECT_EQ(Card(2, "TagPill/Tag"), "空");
    // The whole map is compared, so opening the chooser may neither rewrite the old save nor add a
    // file in any slot.
    EXPECT_EQ(SaveFiles(), (std::map<std::string, std::string>{{"Saves/0/PlayerData.save", old}}));

    ClickCard(0, "Enter");
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Data().Name, "老玩家");
    EXPECT_EQ(Data().mInfoList.size(), 3u);
    EXPECT_EQ(SavaController::Instance()->VisitSlot(), 0);
}

TEST_F(SaveSlotsTest, ANewGameInAnEmptySlotStartsAtOnce) {
    WriteSave(Game("甲", 111), 0);
    const auto before = SaveFiles();
    OpenChooser();
    ClickCard(2, "Enter");
    ASSERT_TRUE(InGame());
    EXPECT_EQ(Data().Name, "Dovatin");
    EXPECT_EQ(Data().Money, 100000);
    // The file is there after the first frame, long before an auto-save or a quit.
    EXPECT_TRUE(fs::exists(SavePath(2)));
    // `before` needs no Without, as it was taken when only slot 0 had a file.
    EXPECT_EQ(Without(SaveFiles(), 2), before);
}
}  // namespace
