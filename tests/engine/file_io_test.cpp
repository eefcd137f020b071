// The game's own file handling: what is read (regular files of a bounded size, never blocking), what is written
// (never through a link), the temporary files of each process, and the advisory lock.
#include "engine/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {
namespace fs = std::filesystem;
using file_io::ReadStatus;

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempFolder("file_io_test");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The pid of a process that has ended.
    static pid_t EndedProcess() {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

    fs::path dir_;
};

// Whatever stands at the name, the read answers at once: a pipe or a device is not opened for reading and waited on.
TEST_F(FileIoTest, OnlyRegularFilesWithinTheLimitAreRead) {
    WriteFile(dir_ / "file", "twelve bytes");
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir_ / "zero");
    fs::create_symlink(dir_ / "file", dir_ / "link");
    WriteFile(dir_ / "sparse", "");
    fs::resize_file(dir_ / "sparse", 100u << 20);
    WriteFile(dir_ / "not a folder", "");
    const struct {
        const char* name;
        ReadStatus status;
        const char* why;
    } cases[] = {
        {"file", ReadStatus::Ok, ""},
        {"link", ReadStatus::Ok, ""},  // a link to a file reads the file
        {"missing", ReadStatus::Missing, "it is missing"},
        {"not a folder/inside", ReadStatus::Missing, "it is missing"},
        {"folder", ReadStatus::NotAFile, "it is a folder, not a file"},
        {"pipe", ReadStatus::NotAFile, "it is a named pipe, not a file"},
        {"zero", ReadStatus::NotAFile, "it is a device, not a file"},
        {"sparse", ReadStatus::TooLarge, "it is 100 MiB, far larger than any file the game reads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "left over";
        const file_io::ReadResult read = file_io::ReadRegularFile(dir_ / c.name, text, 64u << 20);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.Why(), c.why);
        EXPECT_EQ(text, c.status == ReadStatus::Ok ? "twelve bytes" : "");
    }
    std::string text;
    EXPECT_EQ(file_io::ReadRegularFile(dir_ / "file", text, 11).status, ReadStatus::TooLarge);
    EXPECT_EQ(file_io::ReadRegularFile(dir_ / "file", text, 12).status, ReadStatus::Ok);
}

TEST_F(FileIoTest, AFileTheSystemRefusesIsUnreadableWithTheSystemsReason) {
    WriteFile(dir_ / "locked", "secret");
    fs::permissions(dir_ / "locked", fs::perms::none);
    EXPECT_EQ(AsUnprivileged([&] {
                  std::string text;
                  const file_io::ReadResult read = file_io::ReadRegularFile(dir_ / "locked", text, 1024);
                  return read.status == ReadStatus::Unreadable && read.Why() == "Permission denied" && text.empty()
                             ? ""
                             : "read as " + read.Why();
              }),
              "");
}

// A link placed at a name the game writes never makes it write where the link points.
TEST_F(FileIoTest, WritesNeverFollowALinkAtTheirName) {
    const fs::path victim = dir_ / "victim";
    WriteFile(victim, "not the game's");
    const fs::path replaced = dir_ / "replaced", appended = dir_ / "appended";
    for (const fs::path& name : {replaced, file_io::TempFileFor(replaced), appended}) fs::create_symlink(victim, name);

    ASSERT_TRUE(file_io::ReplaceFile(replaced, "new text", 0644));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(replaced)));
    EXPECT_EQ(ReadFile(replaced), "new text");
    EXPECT_FALSE(fs::exists(fs::symlink_status(file_io::TempFileFor(replaced))));

    EXPECT_LT(file_io::OpenForAppend(appended, 0644), 0);
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
    EXPECT_LT(file_io::OpenForAppend(dir_ / "pipe", 0644), 0) << "a pipe is no log";
    EXPECT_EQ(ReadFile(victim), "not the game's");

    const int fd = file_io::OpenForAppend(dir_ / "log", 0644);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(file_io::WriteAll(fd, "one\n"));
    ::close(fd);
    EXPECT_EQ(ReadFile(dir_ / "log"), "one\n");
}

// Each process writes through a temporary file of its own; what a killed writer left is swept away, what a running
// one is writing is not.
TEST_F(FileIoTest, TemporaryFilesAreThoseOfTheirProcessAndOnlyTheAbandonedOnesAreSwept) {
    const fs::path file = dir_ / "game.save";
    EXPECT_EQ(file_io::TempFileFor(file), fs::path(file.string() + ".tmp-" + std::to_string(::getpid())));
    const fs::path abandoned = file.string() + ".tmp-" + std::to_string(EndedProcess());
    const fs::path running = file.string() + ".tmp-" + std::to_string(::getppid());
    const fs::path mine = file_io::TempFileFor(file);
    for (const fs::path& path : {abandoned, running, mine}) WriteFile(path, "half");
    WriteFile(dir_ / "notes.tmp-draft", "not a temporary file of the game");

    EXPECT_EQ(file_io::RemoveAbandonedTempFiles(dir_), 1);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(dir_ / "notes.tmp-draft"));
    EXPECT_EQ(file_io::RemoveAbandonedTempFiles(dir_ / "missing"), 0);
}

// The lock is held against every other holder, a second one in this process too, and the system releases it when
// its process dies.
TEST_F(FileIoTest, TheLockIsHeldUntilReleasedOrItsProcessEnds) {
    const fs::path lockFile = dir_ / "running.lock";
    EXPECT_FALSE(file_io::IsLocked(lockFile));
    file_io::FileLock first, second;
    ASSERT_TRUE(first.TryLock(lockFile));
    EXPECT_TRUE(file_io::IsLocked(lockFile));
    EXPECT_FALSE(second.TryLock(lockFile));
    EXPECT_EQ(errno, EWOULDBLOCK);
    first.Release();
    EXPECT_FALSE(file_io::IsLocked(lockFile));
    ASSERT_TRUE(second.TryLock(lockFile));
    second.Release();

    // Another process takes it and is killed: nothing it could do would release it, the system does.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        file_io::FileLock held;
        const char said = held.TryLock(lockFile) ? 'y' : 'n';
        if (::write(ready[1], &said, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    EXPECT_EQ(said, 'y');
    EXPECT_TRUE(file_io::IsLocked(lockFile));
    EXPECT_FALSE(first.TryLock(lockFile));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(file_io::IsLocked(lockFile));
    EXPECT_TRUE(first.TryLock(lockFile));
    ::close(ready[0]);
    ::close(ready[1]);

    fs::create_symlink(dir_ / "elsewhere", dir_ / "linked.lock");
    EXPECT_FALSE(second.TryLock(dir_ / "linked.lock")) << "the lock file is never made through a link";
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
}
}  // namespace
