/*
 * Drives the save file's writer, loader, peek and removal directly on a temporary folder, without
 * the game scene. The fixture holds one save path, from which the names of the backup, the
 * temporary file and the broken files are derived. Tests put the folder into a given state by
 * saving records that differ in Money, by writing damaged text or by planting links, pipes and
 * folders; then they check the returned status and what is left on disk. One list of save steps
 * feeds two parameterized suites, one that makes a step fail and one that stops the save there.
 * Two further tests fork real writer processes.
 */
#include "game/core/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/file_io.h"
#include "game/core/save_format.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// Money works as the tag of a save: a test that reads back 2 knows it got the second one.
PlayerData RecordWithMoney(double money) {
    PlayerData data("Dovatin");
    data.Money = money;
    return data;
}

// Every step a save runs, in order (CopyBackup only where a hard link is refused).
const std::vector<SaveStep> kSteps = {SaveStep::CreateFolder, SaveStep::OpenTemp,    SaveStep::WriteTemp,
                                      SaveStep::SyncTemp,     SaveStep::CloseTemp,   SaveStep::LinkBackup,
                                      SaveStep::CopyBackup,   SaveStep::ReplaceFile, SaveStep::SyncFolder};

// A hook that treats `step` as `outcome`; a CopyBackup case also refuses the hard link that comes first.
SaveStepHook At(SaveStep step, StepOutcome outcome) {
    // The captures are copies, so the hook stays valid after At has returned. For CopyBackup the
    // hook answers Fail at LinkBackup, the given outcome at CopyBackup and Proceed elsewhere;
    // without that first refusal the hard link would succeed and the copy step would never be
    // reached.
    return [step, outcome](SaveStep now) {
        if (now == step) return outcome;
        if (step == SaveStep::CopyBackup && now == SaveStep::LinkBackup) return StepOutcome::Fail;
        return StepOutcome::Proceed;
    };
}

// A fresh folder per test; the save lives in Saves/0 below it, which does not exist at first.
class SaveFileTest : public ::testing::Test {
protected:
    // Without the check for an empty path, a failed folder creation would turn file_ into a
    // relative path and the tests would write into the current directory.
    void SetUp() override {
        root_ = MakeTempFolder("save_file_test");
        ASSERT_FALSE(root_.empty());
        file_ = root_ / "Saves" / "0" / "PlayerData.save";
    }
    void TearDown() override { fs::remove_all(root_); }

    // The suffix goes behind the whole name with +=, because / would start a new path component
    // and replace_extension would drop ".save". PlayerData.save with ".bak" becomes
    // PlayerData.save.bak.
    fs::path WithSuffix(const std::string& suffix) const {
        fs::path path = file_;
        path += suffix;
        return path;
    }
    fs::path Backup() const { return WithSuffix(".bak"); }
    // The name comes from the same function the engine offers for it, so the tests plant and look
    // for files where the writer works instead of repeating the naming rule here.
    fs::path Temp() const { return file_io::TempFileFor(file_); }

    // A failed ASSERT here leaves just this helper; the calling test is marked as failed but runs
    // on.
    void Save(const PlayerData& data) {
        const SaveWriteResult result = WriteSaveFileAtomic(file_, WriteSaveText(data));
        ASSERT_TRUE(result.ok) << result.error;
    }

    // Files next to the save whose names start with "PlayerData.save.broken-".
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> found;
        // directory_iterator throws on a missing folder, and a save stopped before CreateFolder
        // leaves none.
        if (!fs::exists(file_.parent_path())) return found;
        for (const auto& entry : fs::directory_iterator(file_.parent_path()))
            if (entry.path().filename().string().starts_with("PlayerData.save.broken-")) found.push_back(entry.path());
        return found;
    }

    // Set anew for each test by SetUp; TearDown removes it with all that a test put below it.
    fs::path root_;
    fs::path file_;
};

// ---- Writing ----

TEST_F(SaveFileTest, FirstSaveCreatesTheFoldersAndTheFile) {
    const std::string text = WriteSaveText(RecordWithMoney(1));
    const SaveWriteResult result = WriteSaveFileAtomic(file_, text);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadFile(file_), text);
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_FALSE(fs::exists(Backup()));
}

// Three saves are needed to show that the backup moves along: after the third, the file holds 3,
// the backup holds 2, and 1 is gone.
TEST_F(SaveFileTest, KeepsExactlyThePreviousSaveAsBackup) {
    const std::string first = WriteSaveText(RecordWithMoney(1));
    const std::string second = WriteSaveText(RecordWithMoney(2));
    const std::string third = WriteSaveText(RecordWithMoney(3));
    for (const std::string* text : {&first, &second, &third}) ASSERT_TRUE(WriteSaveFileAtomic(file_, *text).ok);
    EXPECT_EQ(ReadFile(file_), third);
    EXPECT_EQ(ReadFile(Backup()), second);
    // Exactly two entries means that neither the temporary file nor an older backup stayed behind.
    std::vector<fs::path> files(fs::directory_iterator(file_.parent_path()), fs::directory_iterator{});
    EXPECT_EQ(files.size(), 2u);
}

TEST_F(SaveFileTest, FolderThatCannotBeCreatedIsReported) {
    fs::create_directories(root_);
    // A regular file named Saves makes it impossible to create Saves/0 below it, which the system
    // reports as "Not a directory". The file must come through unchanged.
    WriteFile(root_ / "Saves", "a regular file where the folder should be");
    const SaveWriteResult result = WriteSaveFileAtomic(file_, WriteSaveText(RecordWithMoney(1)));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Saves"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("Not a directory"), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(root_ / "Saves"), "a regular file where the folder should be");
}

// Every step fails in turn, as a full disk or a read-only folder would make it fail.
class FailedSaveTest : public SaveFileTest, public ::testing::WithParamInterface<SaveStep> {};

// Two saves come first, so that the file (2) and its backup (1) differ and a mix-up would show.
// The save of 3 then fails at the step under test.
TEST_P(FailedSaveTest, LeavesTheOldFileAndRetriesCleanly) {
    const SaveStep failing = GetParam();
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    const std::string oldText = ReadFile(file_);
    const std::string oldBackup = ReadFile(Backup());
    const std::string newText = WriteSaveText(RecordWithMoney(3));

    const SaveWriteResult result = WriteSaveFileAtomic(file_, newText, At(failing, StepOutcome::Fail));
    // This is the one step whose failure does not fail the save, since the copy takes over; the
    // checks below do not apply to it.
    if (failing == SaveStep::LinkBackup) {
        EXPECT_TRUE(result.ok) << "a refused hard link is replaced by a copy: " << result.error;
        return;
    }
    EXPECT_FALSE(result.ok);
    // A step the hook fails is reported like a real EIO, whose system text this is.
    EXPECT_NE(result.error.find("Input/output error"), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(Temp()));
    // SyncFolder comes after ReplaceFile, so the call reports a failure although the new save is
    // already in place: the file holds 3 and the backup 2.
    if (failing == SaveStep::SyncFolder) {
        EXPECT_EQ(ReadFile(file_), newText) << "the renames were done before the folder flush";
        EXPECT_EQ(ReadFile(Backup()), oldText);
    } else {
        EXPECT_EQ(ReadFile(file_), oldText);
    }
    // The comparison relies on SaveStep declaring its values in the order the steps run. Before
    // LinkBackup nothing has touched the backup, so it must still hold 1; for CopyBackup and
    // ReplaceFile the test leaves its content open.
    if (failing < SaveStep::LinkBackup) {
        EXPECT_EQ(ReadFile(Backup()), oldBackup);
    }

    // The next save runs without a hook and must succeed, so nothing the failed attempt left may
    // stand in its way.
    Save(RecordWithMoney(4));
    EXPECT_EQ(ReadSaveFile(file_).data.Money, 4);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FailedSaveTest, ::testing::ValuesIn(kSteps));

// The game is killed before a step: whatever is on disk then must still load as the old or the new save.
struct CrashCase {
    SaveStep step;
    // True when two saves went before, so that both a file and a backup exist; false for the very
    // first save.
    bool hadSave;
};

class CrashedSaveTest : public SaveFileTest, public ::testing::WithParamInterface<CrashCase> {};

// The crash is simulated: the writer returns at that step and this process goes on, with the disk
// as the stop left it. Expected afterwards is 3 if only the folder flush was missing, 2 if there
// was a save before, and otherwise no file at all.
TEST_P(CrashedSaveTest, OldOrNewSaveSurvivesInPlace) {
    const CrashCase c = GetParam();
    if (c.hadSave) {
        Save(RecordWithMoney(1));
        Save(RecordWithMoney(2));
    }
    const SaveWriteResult result =
        WriteSaveFileAtomic(file_, WriteSaveText(RecordWithMoney(3)), At(c.step, StepOutcome::Crash));
    EXPECT_FALSE(result.ok);

    const SaveLoadResult load = ReadSaveFile(file_);
    // This has to be checked after the load, because it is ReadSaveFile that moves damaged files
    // aside.
    EXPECT_TRUE(BrokenFiles().empty()) << "an interrupted save never looks broken";
    if (c.step == SaveStep::SyncFolder) {
        EXPECT_EQ(load.status, LoadStatus::Loaded);
        EXPECT_EQ(load.data.Money, 3);
    } else if (c.hadSave) {
        // Loaded, not LoadedFromBackup, is the point: the old save must still be under its own
        // name, even between making the backup and replacing the file.
        EXPECT_EQ(load.status, LoadStatus::Loaded) << "the save file is never missing: " << load.message;
        EXPECT_EQ(load.data.Money, 2) << load.message;
    } else {
        EXPECT_EQ(load.status, LoadStatus::NoFile) << load.message;
    }
}

// Gives 16 cases: all nine steps with an earlier save and seven without. On a first save the two
// backup steps are not reached, so the hook would not fire, the save would succeed and the test's
// check for a failed result would be wrong.
std::vector<CrashCase> AllCrashes() {
    std::vector<CrashCase> cases;
    for (bool hadSave : {true, false})
        for (SaveStep step : kSteps)
            if (hadSave || (step != SaveStep::LinkBackup && step != SaveStep::CopyBackup))  // no backup of nothing
                cases.push_back({step, hadSave});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, CrashedSaveTest, ::testing::ValuesIn(AllCrashes()));

// A link planted at the temporary file's name must not make the save write where it points.
TEST_F(SaveFileTest, ALinkAtTheTemporaryNameIsNeverFollowed) {
    // Two targets cover both ways a followed link does harm: an existing file would be
    // overwritten, and a missing one would be created through the dangling link.
    Save(RecordWithMoney(1));
    const fs::path victim = root_ / "victim.txt";
    const fs::path unborn = root_ / "unborn.txt";
    WriteFile(victim, "not the game's file");
    for (const fs::path& target : {victim, unborn}) {
        // Removes the name itself and not what it points to; create_symlink throws if the name is
        // still taken.
        fs::remove(Temp());
        fs::create_symlink(target, Temp());
        const SaveWriteResult result = WriteSaveFileAtomic(file_, WriteSaveText(RecordWithMoney(2)));
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(ReadFile(victim), "not the game's file");
        EXPECT_FALSE(fs::exists(unborn));
        // symlink_status does not follow links, so this also catches a planted link that was
        // renamed into the save's place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        EXPECT_EQ(ReadSaveFile(file_).data.Money, 2);
    }
}

TEST_F(SaveFileTest, TheBackupIsASecondNameOrACopyOfTheOldFile) {
    Save(RecordWithMoney(1));
    const std::string first = ReadFile(file_);
    Save(RecordWithMoney(2));
    EXPECT_EQ(ReadFile(Backup()), first);
    // While the backup is a hard link, both names share one file and the count is 2. Putting the
    // new file under the save's name drops it back to 1.
    EXPECT_EQ(fs::hard_link_count(Backup()), 1u) << "the save has its own file again";

    // A folder that refuses hard links (a FAT stick) gets a copy.
    const std::string second = ReadFile(file_);
    ASSERT_TRUE(
        WriteSaveFileAtomic(file_, WriteSaveText(RecordWithMoney(3)), At(SaveStep::LinkBackup, StepOutcome::Fail)).ok);
    EXPECT_EQ(ReadFile(Backup()), second);
    EXPECT_EQ(ReadSaveFile(file_).data.Money, 3);
}

// Two copies of the game saving the same file at once (as two copies on one slot did before the slot lock, and as
// two copies write a file they share): every save of each lands whole, and a reader never finds anything but a
// whole save, however the writers interleave.
TEST_F(SaveFileTest, TwoWritersAtOnceEachLandWholeAndAReaderNeverSeesLess) {
    // A save must exist before the writers start, or the reader could find no file and count that
    // as incomplete.
    Save(RecordWithMoney(0));
    constexpr int kSaves = 400;
    std::vector<pid_t> writers;
    for (int writer = 1; writer <= 2; ++writer) {
        const pid_t child = ::fork();
        if (child == 0) {
            // An exit status carries only 8 bits, so 256 failures would look like 0; the count,
            // which can reach 400, is therefore capped at 255. _exit leaves the child without
            // running the test program's exit handlers or flushing the output buffers it
            // inherited.
            int failed = 0;
            for (int i = 1; i <= kSaves; ++i)
                failed += WriteSaveFileAtomic(file_, WriteSaveText(RecordWithMoney(writer * 10000 + i))).ok ? 0 : 1;
            ::_exit(failed > 255 ? 255 : failed);
        }
        writers.push_back(child);
    }
    int reads = 0, incomplete = 0;
    for (bool running = true; running;) {
        PlayerData data;
        // Parses the raw text instead of calling ReadSaveFile, which would move a damaged file
        // aside and fall back on the backup, hiding the very thing being counted.
        const ReadReport report = ReadSaveText(ReadFile(file_), data);
        ++reads;
        incomplete += report.ok ? 0 : 1;
        running = false;
        for (pid_t w : writers) running = running || ::waitpid(w, nullptr, WNOHANG | WNOWAIT) == 0;
    }
    for (pid_t w : writers) {
        int status = 0;
        ::waitpid(w, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed";
    }
    EXPECT_EQ(incomplete, 0) << "of " << reads << " reads";
    // Writer 1 saves 10001 to 10400 and writer 2 saves 20001 to 20400. Whichever finishes last,
    // its last save is its 400th, so the file must hold 10400 or 20400.
    const double last = ReadSaveFile(file_).data.Money;
    EXPECT_TRUE(last == 10000 + kSaves || last == 20000 + kSaves) << last;
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) left.push_back(entry.path().filename());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{"PlayerData.save", "PlayerData.save.bak"}));
}

// Two writers killed at random moments: what is left is a whole save, and their temporary files go with them.
TEST_F(SaveFileTest, TwoWritersKilledAtRandomLeaveAWholeSave) {
    Save(RecordWithMoney(0));
    // The fixed seed gives the same series of delays in every run, each from 2000 to 21999
    // microseconds; the first is 6795. The step at which a kill lands still depends on scheduling.
    unsigned seed = 2026;
    int killed = 0;
    for (int round = 0; round < 30; ++round) {
        std::vector<pid_t> writers;
        for (int writer = 1; writer <= 2; ++writer) {
            const pid_t child = ::fork();
            if (child == 0) {
                // The loop has no end, so the child never returns into the test code; the kill
                // below is what stops it.
                for (int i = 1;; ++i) WriteSaveFileAtomic(file_, WriteSaveText(RecordWithMoney(writer * 1e6 + i)));
            }
            writers.push_back(child);
        }
        ::usleep(2000 + (seed = seed * 1103515245u + 12345u) % 20000);
        for (pid_t w : writers) {
            ::kill(w, SIGKILL);
            ::waitpid(w, nullptr, 0);
            ++killed;
        }
        // Both writers have been killed and waited for by now, so nothing changes the folder
        // during the load. Loaded is required, as a fallback to the backup would mean that the
        // save itself was missing or damaged.
        const SaveLoadResult load = ReadSaveFile(file_);
        ASSERT_EQ(load.status, LoadStatus::Loaded) << load.message;
        ASSERT_TRUE(BrokenFiles().empty());
        // A writer killed in the middle of a save can leave its temporary file behind. Clearing
        // them each round is what allows the final check to expect just the save and its backup.
        file_io::RemoveAbandonedTempFiles(file_.parent_path());
    }
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{"PlayerData.save", "PlayerData.save.bak"})) << killed << " writers killed";
}

TEST_F(SaveFileTest, TextLargerThanTheGameReadsBackIsNotWritten) {
    Save(RecordWithMoney(1));
    const std::string before = ReadFile(file_);
    // One byte above the limit is the smallest text that must be refused. That it is no JSON does
    // not matter, as the error has to name the size.
    const SaveWriteResult result = WriteSaveFileAtomic(file_, std::string(kMaxSaveBytes + 1, ' '));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("more than the game reads back"), std::string::npos) << result.error;
    EXPECT_EQ(ReadFile(file_), before);
    EXPECT_FALSE(fs::exists(Temp()));
}

// ---- Loading ----

// A save (or the backup it would fall back on) that the system will not read is no damage: nothing is moved, the
// backup is not loaded (the game would save over the file), and the reason is the system's.
TEST_F(SaveFileTest, ASaveTheSystemRefusesToReadIsLeftAsItIs) {
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    // Opens the folders to everyone, so that the refusal comes from the file's own mode and not
    // from a folder that cannot be entered.
    for (const fs::path& folder : {root_ / "Saves", file_.parent_path()}) fs::permissions(folder, fs::perms(0777));
    const struct {
        const char* what;
        bool mainDamaged;  // the save is damaged and only the backup is refused
    } cases[] = {{"the save", false}, {"the backup", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mainDamaged) WriteFile(file_, "{ damaged");
        // In the first round the save itself is refused. In the second it is damaged but readable,
        // and the refusal hits the backup the loader turns to next.
        const fs::path refused = c.mainDamaged ? Backup() : file_;
        fs::permissions(refused, fs::perms::none);
        // Root reads files whatever their mode, so the checks run as an unprivileged user. The
        // lambda returns an empty string if all is as expected, otherwise what differed, and that
        // text shows up in the failed comparison.
        EXPECT_EQ(AsUnprivileged([&] {
                      // The peek must come before the load, since in the second round the load
                      // moves the damaged save aside.
                      const SavePeek peek = PeekSaveFile(file_);
                      if (peek.status != LoadStatus::Unreadable || peek.damaged != refused ||
                          peek.error != "Permission denied")
                          return "peek: " + peek.damaged.string() + " " + peek.error;
                      const SaveLoadResult load = ReadSaveFile(file_);
                      if (load.status != LoadStatus::Unreadable) return "load: " + load.message;
                      if (load.unreadable != refused.string() || load.reason != "Permission denied")
                          return "said: " + load.unreadable + " " + load.reason;
                      if (load.message.find("cannot be read (Permission denied)") == std::string::npos)
                          return "message: " + load.message;
                      return std::string();
                  }),
                  "");
        // Gives the file a usable mode again, so that the second round can overwrite the save with
        // damaged text.
        fs::permissions(refused, fs::perms(0644));
        EXPECT_TRUE(fs::exists(Backup()));
        EXPECT_EQ(BrokenFiles().size(), c.mainDamaged ? 1u : 0u) << "only the damaged save is moved aside";
    }
}

TEST_F(SaveFileTest, NoFileGivesAnEmptyRecord) {
    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::NoFile);
    // The loader hands back a default record, not one named like a new player.
    EXPECT_TRUE(load.data == PlayerData());
    EXPECT_FALSE(load.message.empty());
}

TEST_F(SaveFileTest, LoadsWhatWasSaved) {
    // 0.1 has no exact binary form, so the equality below holds only if the text carries enough
    // digits to restore the same double.
    PlayerData data = RecordWithMoney(0.1);
    data.QingLvName = "小红";
    data.mInfoList.push_back({1, "勇者", 9.5, "角色扮演", "奇幻", "Image/Cosplay", 250000.5, "银牌", 30});
    Save(data);
    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::Loaded);
    EXPECT_TRUE(load.data == data);
    EXPECT_TRUE(load.warnings.empty());
    EXPECT_TRUE(load.brokenMovedTo.empty());
}

TEST_F(SaveFileTest, WrongTypedValuesLoadWithWarnings) {
    fs::create_directories(file_.parent_path());
    WriteFile(file_, "{\"Name\": \"Dovatin\", \"Money\": \"rich\", \"MaxTime\": 10}");
    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::Loaded);
    EXPECT_EQ(load.data.Name, "Dovatin");
    EXPECT_EQ(load.data.Money, 0);
    EXPECT_EQ(load.data.MaxTime, 10);
    // Just the wrong-typed Money warns and stays 0. The many fields this short text lacks are
    // filled in silently.
    ASSERT_EQ(load.warnings.size(), 1u);
    EXPECT_NE(load.warnings[0].find("Money"), std::string::npos);
}

TEST_F(SaveFileTest, MissingFileAfterAnInterruptedSaveLoadsTheBackup) {
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    // The complete temporary file holds 2, yet the load must give 1 from the backup: a temporary
    // file is not a source for loading.
    fs::rename(file_, Temp());  // as if killed between the two renames, with a complete .tmp
    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::LoadedFromBackup);
    EXPECT_EQ(load.data.Money, 1);
    EXPECT_TRUE(fs::exists(Backup()));
}

TEST_F(SaveFileTest, AFileFarLargerThanAnySaveIsSetAside) {
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    // Growing the file keeps the good save at its start and adds zero bytes. The "MiB" in the
    // message shows that it was turned down for its size and not for its content.
    fs::resize_file(file_, kMaxSaveBytes + 1);  // sparse: costs no disk
    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::LoadedFromBackup);
    EXPECT_EQ(load.data.Money, 1);
    EXPECT_EQ(BrokenFiles().size(), 1u);
    EXPECT_NE(load.message.find("MiB"), std::string::npos) << load.message;
}

TEST_F(SaveFileTest, LeftoverTempFileIsIgnored) {
    fs::create_directories(file_.parent_path());
    WriteFile(Temp(), "{\"Money\": 5");
    // With neither save nor backup this counts as a first start, and the leftover is not treated
    // as a broken save.
    EXPECT_EQ(ReadSaveFile(file_).status, LoadStatus::NoFile);
    EXPECT_EQ(ReadFile(Temp()), "{\"Money\": 5");
}

// A damaged save of each kind, with and without a good backup next to it.
struct BrokenCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and must differ between cases.
    const char* what;
    std::string text;
};

class BrokenSaveTest : public SaveFileTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSaveTest, IsMovedAsideAndTheBackupLoaded) {
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    WriteFile(file_, GetParam().text);

    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::LoadedFromBackup);
    EXPECT_EQ(load.data.Money, 1);
    const std::vector<fs::path> broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], load.brokenMovedTo);
    // The name ends in eight and six digits, as in broken-20260101-000000. The match covers the
    // whole name, so a first broken file may carry no further suffix.
    EXPECT_TRUE(std::regex_match(broken[0].filename().string(), std::regex(R"(PlayerData\.save\.broken-\d{8}-\d{6})")))
        << broken[0];
    EXPECT_EQ(ReadFile(broken[0]), GetParam().text);
    EXPECT_NE(load.message.find(load.brokenMovedTo), std::string::npos) << load.message;
    // The loader returns the backup's record but does not put the file back; the save's name stays
    // free until the next save.
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(fs::exists(Backup()));
}

TEST_P(BrokenSaveTest, WithoutABackupStartsNew) {
    // Writes the damaged text directly, without a save before it, so that no backup can exist.
    fs::create_directories(file_.parent_path());
    WriteFile(file_, GetParam().text);

    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::BrokenStartedNew);
    EXPECT_TRUE(load.data == PlayerData());
    ASSERT_EQ(BrokenFiles().size(), 1u);
    EXPECT_EQ(ReadFile(load.brokenMovedTo), GetParam().text);
    EXPECT_NE(load.message.find(load.brokenMovedTo), std::string::npos) << load.message;
}

// A fixed start value makes the bytes the same in every run. They are taken from bit 16 upwards
// because the low bits of such a generator repeat after a short period; the lowest byte would
// cycle every 256 steps.
std::string RandomBytes() {
    std::string bytes;
    unsigned state = 12345;
    for (int i = 0; i < 2048; ++i) bytes += static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// The truncated case needs a full record longer than 1500 bytes; with a shorter one substr would
// return all of it and the save would not be damaged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenSaveTest,
    ::testing::Values(BrokenCase{"Empty", ""},
                      BrokenCase{"Truncated", WriteSaveText(PlayerData("Dovatin")).substr(0, 1500)},
                      BrokenCase{"RandomBytes", RandomBytes()}, BrokenCase{"TopLevelArray", "[{\"Money\": 5}]"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaveFileTest, BrokenSaveAndBrokenBackupAreBothKept) {
    fs::create_directories(file_.parent_path());
    WriteFile(file_, "{\"Money\": ");
    WriteFile(Backup(), "garbage");
    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::BrokenStartedNew);
    EXPECT_TRUE(load.data == PlayerData());
    std::vector<std::string> kept;
    // Compares contents instead of names, since the names carry a time stamp. Exactly two files
    // may remain, each with its old text.
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) kept.push_back(ReadFile(entry.path()));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"garbage", "{\"Money\": "}));
    EXPECT_FALSE(fs::exists(Backup())) << "a broken backup would be replaced by the next save";
}

TEST_F(SaveFileTest, AFolderInThePlaceOfTheSaveOrItsBackupIsDamageNotAnError) {
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    fs::remove(file_);
    // The folder has something in it, so it cannot be cleared away like an empty one and has to be
    // moved as a whole.
    fs::create_directories(file_ / "inside");
    SavePeek peek = PeekSaveFile(file_);
    EXPECT_EQ(peek.status, LoadStatus::LoadedFromBackup);
    EXPECT_EQ(peek.damaged, file_);
    EXPECT_NE(peek.error.find("a folder, not a file"), std::string::npos) << peek.error;
    EXPECT_TRUE(fs::is_directory(file_)) << "looking moves nothing";

    const SaveLoadResult load = ReadSaveFile(file_);
    EXPECT_EQ(load.status, LoadStatus::LoadedFromBackup);
    EXPECT_EQ(load.data.Money, 1);
    EXPECT_TRUE(fs::is_directory(load.brokenMovedTo));

    fs::remove(Backup());
    fs::create_directories(Backup() / "inside");
    // The load above moved the damaged save away, so now the save is missing and the backup is a
    // folder. That counts as broken and not as a first start, and peek and load must agree on it.
    peek = PeekSaveFile(file_);
    EXPECT_EQ(peek.status, LoadStatus::BrokenStartedNew);
    EXPECT_EQ(peek.damaged, Backup());
    EXPECT_EQ(ReadSaveFile(file_).status, LoadStatus::BrokenStartedNew);
}

// A named pipe in the place of the save (or a link to a device) would block the start for ever, or read without
// end: it is refused at once, as damage, and the backup loads.
TEST_F(SaveFileTest, APipeOrADeviceInThePlaceOfTheSaveIsRefusedAtOnce) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "device");
        Save(RecordWithMoney(1));
        Save(RecordWithMoney(2));
        fs::remove(file_);
        if (pipe)
            ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
        else
            fs::create_symlink("/dev/zero", file_);
        EXPECT_EQ(PeekSaveFile(file_).status, LoadStatus::LoadedFromBackup);
        const SaveLoadResult load = ReadSaveFile(file_);
        EXPECT_EQ(load.status, LoadStatus::LoadedFromBackup);
        EXPECT_EQ(load.data.Money, 1);
        EXPECT_NE(load.message.find(pipe ? "a named pipe, not a file" : "a device, not a file"), std::string::npos)
            << load.message;
        // symlink_status looks at the entry itself: the pipe or the link must have been moved, not
        // something read from it.
        EXPECT_EQ(fs::symlink_status(load.brokenMovedTo).type(), pipe ? fs::file_type::fifo : fs::file_type::symlink);
        fs::remove(load.brokenMovedTo);
        Save(RecordWithMoney(3));
    }
}

TEST_F(SaveFileTest, RepeatedBreakdownsNeverOverwriteAnEarlierBrokenFile) {
    fs::create_directories(file_.parent_path());
    // The three loads can fall within one second, and the time stamp in the name goes no finer, so
    // the loader has to find a free name by itself.
    for (const char* text : {"first", "second", "third"}) {
        WriteFile(file_, text);
        EXPECT_EQ(ReadSaveFile(file_).status, LoadStatus::BrokenStartedNew);
    }
    std::vector<std::string> kept;
    for (const fs::path& path : BrokenFiles()) kept.push_back(ReadFile(path));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(SaveFileTest, GivingUpRemovesSaveBackupAndTemp) {
    Save(RecordWithMoney(1));
    Save(RecordWithMoney(2));
    WriteFile(Temp(), "left over");
    // A made-up name in the loader's own pattern; it must survive because it may be the player's
    // last copy.
    const fs::path broken = WithSuffix(".broken-20260101-000000");
    WriteFile(broken, "kept");
    EXPECT_TRUE(RemoveSaveAndBackup(file_));
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_TRUE(fs::exists(broken));
    // With the backup gone as well, the next load is a plain first start and cannot bring the
    // given-up game back.
    EXPECT_EQ(ReadSaveFile(file_).status, LoadStatus::NoFile);
    EXPECT_TRUE(RemoveSaveAndBackup(file_)) << "nothing left to remove is fine";
}

}  // namespace
