// Two real copies of the game on one data folder, as a player who starts the game twice has them.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/files.h"

namespace {
namespace fs = std::filesystem;

struct Result {
    int code = -1;
    std::string out, err;
};

// A headless run of the game on `data` with `script` as its commands.
Result RunGame(const fs::path& data, const std::string& script) {
    const fs::path file = data.parent_path() / "script.txt";
    WriteFile(file, script);
    const fs::path out = data.parent_path() / "out.txt", err = data.parent_path() / "err.txt";
    const std::string command = std::string(SOLODEV_BUILD_DIR "/solodev --headless --data-dir '") + data.string() +
                                "' --script '" + file.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

// The first copy reads its commands from a named pipe, so that it stays in the game while the second one starts.
class FirstCopy {
public:
    explicit FirstCopy(const fs::path& data) : pipe_(data.parent_path() / "first.commands") {
        ::mkfifo(pipe_.c_str(), 0600);
        out_ = data.parent_path() / "first.out";
        pid_ = ::fork();
        if (pid_ == 0) {
            const int in = ::open(pipe_.c_str(), O_RDONLY);
            const int printed = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(in, STDIN_FILENO);
            ::dup2(printed, STDOUT_FILENO);
            ::execl(SOLODEV_BUILD_DIR "/solodev", "solodev", "--headless", "--data-dir", data.c_str(), "--script", "-",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        commands_ = ::open(pipe_.c_str(), O_WRONLY);
    }
    // Sends commands and waits until the copy has carried them out (it prints the line of `print` when it has).
    std::string Do(const std::string& commands) {
        const std::string text = commands + "print Name\n";
        if (::write(commands_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "";
        for (int waited = 0; waited < 1000 && ReadFile(out_).find("\"Dovatin\"\n", seen_) == std::string::npos;
             ++waited)
            ::usleep(10000);
        const std::string all = ReadFile(out_);
        const std::string answer = all.substr(seen_);
        seen_ = all.size();
        return answer;
    }
    int Quit() {
        const std::string quit = "quit\n";
        if (::write(commands_, quit.data(), quit.size()) != static_cast<ssize_t>(quit.size())) return -1;
        ::close(commands_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    fs::path pipe_, out_;
    pid_t pid_ = -1;
    int commands_ = -1;
    size_t seen_ = 0;
};

// The first copy develops and sells as it likes while the second one is started on the same slot: the second is told
// at once and offered the others, and the first one's progress is what the slot holds afterwards.
TEST(TwoCopiesTest, TheSecondCopyOnASlotIsRefusedAndTheFirstKeepsItsProgress) {
    const fs::path root = fs::temp_directory_path() / ("solodev_two_copies_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path data = root / "data";

    FirstCopy first(data);
    ASSERT_NE(first.Do("scene SampleScene\nset Money 777\nset GamesaveNum 3\n"), "");

    const Result second = RunGame(data, "scene SampleScene\nset Money 100000\nticks 24\nquit\n");
    EXPECT_EQ(second.code, 2);
    EXPECT_EQ(second.out, "");
    EXPECT_NE(second.err.find(
                  "line 1: scene SampleScene: Save slot 0 (slot 1 on the menu) is in use by another copy of the game"),
              std::string::npos)
        << second.err;
    const Result other = RunGame(data, "slot 1\nscene SampleScene\nprint Money\nquit\n");
    EXPECT_EQ(other.code, 0) << other.err;
    EXPECT_EQ(other.out, "100000.0\n");

    EXPECT_EQ(first.Do("ticks 24\nprint Money\n").substr(0, 6), "777.0\n");
    EXPECT_EQ(first.Quit(), 0);
    const Result after = RunGame(data, "scene SampleScene\nprint Money\nprint GamesaveNum\n");
    EXPECT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.out, "777.0\n3\n");
    fs::remove_all(root);
}
}  // namespace
