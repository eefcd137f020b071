// One game per slot, and a save the system will not read: the chooser's cards, the game scene and the files. Another
// running copy of the game is stood in for by a lock taken here on the slot's lock file (a lock of another open file
// is refused as another process's would be); tests/app/two_copies_test.cpp runs real copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "engine/file_io.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "game/core/global_controller.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/core/save_slots.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/unprivileged.h"

namespace {
namespace fs = std::filesystem;

class SlotLockTest : public GameFixture {
protected:
    static std::string Game(const std::string& name, double money) {
        PlayerData d("Dovatin");
        d.Name = name;
        d.Money = money;
        d.FirstStudy = true;
        return WriteSaveText(d);
    }
    fs::path LockFile(int slot) const { return SavePath(slot).parent_path() / SaveSlots::kLockFile; }
    // Another copy of the game playing `slot`.
    void PlayElsewhere(int slot) {
        fs::create_directories(SavePath(slot).parent_path());
        ASSERT_TRUE(elsewhere.TryLock(LockFile(slot)));
    }
    std::string Card(int slot, const std::string& part) const {
        return TextOf("SlotCard" + std::to_string(slot) + "/" + part);
    }
    bool CardShows(int slot, const std::string& part) const {
        return IsActive("SlotCard" + std::to_string(slot) + "/" + part);
    }
    void OpenChooser() {
        LoadScene("CaiDan");
        Click("EnterGame");
    }

    file_io::FileLock elsewhere;
};

TEST_F(SlotLockTest, AGamePlayingASlotHoldsItsLockUntilItsSceneEnds) {
    SaveSlots::Choose(1);
    LoadScene();
    EXPECT_TRUE(file_io::IsLocked(LockFile(1)));
    EXPECT_FALSE(SaveSlots::InUseElsewhere(1)) << "this copy's own slot";
    EXPECT_FALSE(file_io::IsLocked(LockFile(0)));
    SceneManager::Unload();
    EXPECT_FALSE(file_io::IsLocked(LockFile(1)));
}

// The second copy on a slot is told so and neither loads nor saves it: the first copy's progress stays. Nor is it
// read ahead while the scene is built: a save the other copy is writing may look broken, and would be moved aside.
TEST_F(SlotLockTest, TheGameSceneLeavesASlotPlayedElsewhereAlone) {
    const struct {
        const char* what;
        std::string text;
        bool readAhead;
    } cases[] = {
        {"a save", Game("先来的", 777), false},
        {"a save read ahead", Game("先来的", 777), true},
        {"a save half written, read ahead", "{\"Name\": \"写了一半", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dataDir / "Saves");
        WriteSave(c.text);
        PlayElsewhere(0);
        if (c.readAhead) SavaController::ReadAhead(0);
        LoadScene();
        EXPECT_NE(Application::fatalError().find("is in use by another copy of the game"), std::string::npos)
            << Application::fatalError();
        EXPECT_FALSE(SavaController::Instance()->Save());
        Frames(10);
        EXPECT_EQ(ReadSave(), c.text);
        EXPECT_EQ(std::distance(fs::directory_iterator(SavePath().parent_path()), fs::directory_iterator()), 2)
            << "the save and the lock, and nothing else";
        SceneManager::Unload();
        EXPECT_TRUE(file_io::IsLocked(LockFile(0))) << "the other copy still holds it";
        elsewhere.Release();
        Application::ResetQuit();  // the fatal error of this start
    }
}

TEST_F(SlotLockTest, TheChooserShowsASlotPlayedElsewhereAndOffersTheOthers) {
    WriteSave(Game("先来的", 777), 0);
    WriteSave(Game("后来的", 555), 1);
    const std::string before = ReadSave(0);
    PlayElsewhere(0);
    OpenChooser();
    EXPECT_EQ(Card(0, "TagPill/Tag"), "在别处运行中");
    EXPECT_EQ(Card(0, "Title"), "先来的");
    EXPECT_NE(Card(0, "Warning").find("另一个运行中的游戏"), std::string::npos);
    for (const char* button : {"Enter", "NewGame", "Delete"}) EXPECT_FALSE(CardShows(0, button)) << button;
    EXPECT_EQ(Card(1, "TagPill/Tag"), "进行中");
    EXPECT_TRUE(CardShows(1, "Enter"));
    EXPECT_EQ(Card(2, "TagPill/Tag"), "空");
    EXPECT_TRUE(CardShows(2, "Enter"));

    // The other copy ends: within a second the card offers the game again.
    elsewhere.Release();
    Seconds(1.2f);
    EXPECT_EQ(Card(0, "TagPill/Tag"), "进行中");
    EXPECT_TRUE(CardShows(0, "Enter"));

    // A copy that starts on it while the card still offers it: the click is refused and the card says so.
    PlayElsewhere(0);
    Click("SlotCard0/Enter");
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
    EXPECT_EQ(Card(0, "TagPill/Tag"), "在别处运行中");
    EXPECT_EQ(ReadSave(0), before);

    Click("SlotCard1/Enter");
    SceneManager::ApplyPendingLoad();
    Frames(1);
    EXPECT_EQ(Data().Name, "后来的");
}

// A reset or a deletion confirmed after the other copy started is refused too.
TEST_F(SlotLockTest, NeitherResetNorDeletionTouchesASlotPlayedElsewhere) {
    WriteSave(Game("先来的", 777), 0);
    const std::string before = ReadSave(0);
    OpenChooser();
    Click("SlotCard0/NewGame");
    PlayElsewhere(0);
    Click("cundang/Panel/Confirm");
    EXPECT_NE(TextOf("cundangTishi").find("另一个运行中的游戏"), std::string::npos);
    EXPECT_EQ(ReadSave(0), before);
    Click("cundang/Panel/Cancel");
    elsewhere.Release();

    Seconds(1.2f);
    Click("SlotCard0/Delete");
    PlayElsewhere(0);
    Click("DeleteSlot/Panel/Confirm");
    EXPECT_NE(TextOf("DeleteSlot/Panel/Message").find("另一个运行中的游戏"), std::string::npos);
    EXPECT_EQ(ReadSave(0), before);
}

// A save the system refuses to read (a mode of 000 here) is not damaged: the card says why it cannot be read, the
// game does not start over it, and nothing is moved or written.
TEST_F(SlotLockTest, ASaveThatCannotBeReadIsNamedWithTheSystemsReasonAndLeftAlone) {
    WriteSave(Game("小明", 1234));
    WriteFile(SavePath().string() + ".bak", Game("小明", 1000));
    for (const fs::path& folder : {dataDir, dataDir / "Saves", SavePath().parent_path()})
        fs::permissions(folder, fs::perms(0777));
    for (const char* suffix : {"", ".bak"}) fs::permissions(SavePath().string() + suffix, fs::perms::none);
    EXPECT_EQ(AsUnprivileged([&] {
                  OpenChooser();
                  if (Card(0, "TagPill/Tag") != "无法读取") return "tag " + Card(0, "TagPill/Tag");
                  if (Card(0, "About").find("Permission denied") == std::string::npos ||
                      Card(0, "About").find(SavePath().string()) == std::string::npos)
                      return "about " + Card(0, "About");
                  if (CardShows(0, "Enter") || CardShows(0, "NewGame")) return std::string("offered to play");
                  SceneManager::Unload();
                  LoadScene();
                  const std::string& fatal = Application::fatalError();
                  if (fatal.find("cannot be read (Permission denied)") == std::string::npos) return "fatal " + fatal;
                  return std::string();
              }),
              "");
    for (const char* suffix : {"", ".bak"}) fs::permissions(SavePath().string() + suffix, fs::perms(0644));
    EXPECT_EQ(ReadSave(), Game("小明", 1234));
    EXPECT_EQ(ReadFile(SavePath().string() + ".bak"), Game("小明", 1000));
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
}
}  // namespace
