#include "save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "save_format.h"

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string Quoted(const fs::path& path) {
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const int syncErrno = errno;
    ::close(fd);
    errno = syncErrno;
    return synced;
}

// ---- Loading ----

struct Attempt {
    bool ok = false;
    std::string error;
};

Attempt TryRead(const fs::path& path, const TextReader& read) {
    Attempt attempt;
    std::ifstream in(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        attempt.error = std::string("could not be read: ") + std::strerror(errno);
        return attempt;
    }
    attempt.error = read(text);
    attempt.ok = attempt.error.empty();
    return attempt;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// Moves a broken file to <name>.broken-<stamp> (with -2, -3... if taken); returns the new path,
// or an empty path with `error` set.
fs::path MoveAside(const fs::path& path, std::string& error) {
    const fs::path base = WithSuffix(path, ".broken-" + UtcStamp());
    fs::path target = base;
    for (int n = 2; fs::exists(target); ++n) {
        target = base;
        target += "-";
        target += std::to_string(n);
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (!ec) return target;
    error = ec.message();
    return {};
}

// Moves a broken file aside and tells where it went, for the message.
std::string SetAside(const fs::path& path, const std::string& why, const FileRole& role, fs::path& movedTo) {
    std::string error;
    movedTo = MoveAside(path, error);
    std::string text = "The " + role.what + " " + Quoted(path) + " is damaged (" + why + "). ";
    if (movedTo.empty()) return text + "It could not be moved aside (" + error + ") and was left in place. ";
    return text + "It was moved to " + Quoted(movedTo) + ". ";
}

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string WarningsNote(const std::vector<std::string>& warnings) {
    if (warnings.empty()) return "";
    std::string note(1, ' ');
    note += std::to_string(warnings.size());
    return note + " value(s) in it could not be used and kept their defaults.";
}

}  // namespace

SaveWriteResult WriteSaveFileAtomic(const fs::path& file, const std::string& text, const SaveStepHook& hook) {
    const fs::path temp = WithSuffix(file, ".tmp");
    const fs::path backup = WithSuffix(file, ".bak");
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int fd = -1;
    bool crashed = false;
    std::string error;

    // Runs one step unless the hook stops it; on failure records the error with the system's reason.
    auto step = [&](SaveStep which, const std::string& what, auto&& action) {
        const StepOutcome outcome = hook ? hook(which) : StepOutcome::Proceed;
        if (outcome == StepOutcome::Crash) {
            crashed = true;
            error = "save interrupted before it could " + what;
            return false;
        }
        if (outcome == StepOutcome::Proceed && action()) return true;
        if (outcome == StepOutcome::Fail) errno = EIO;
        error = "could not " + what + ": " + std::strerror(errno);
        return false;
    };

    const bool saved =
        step(SaveStep::CreateFolder, "create the folder " + Quoted(folder),
             [&] {
                 std::error_code ec;
                 fs::create_directories(folder, ec);
                 errno = ec.value();
                 return !ec;
             }) &&
        step(SaveStep::OpenTemp, "create " + Quoted(temp),
             [&] {
                 fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                 return fd >= 0;
             }) &&
        step(SaveStep::WriteTemp, "write " + Quoted(temp), [&] { return WriteAll(fd, text); }) &&
        step(SaveStep::SyncTemp, "flush " + Quoted(temp) + " to disk", [&] { return ::fsync(fd) == 0; }) &&
        step(SaveStep::CloseTemp, "close " + Quoted(temp),
             [&] {
                 const int closing = fd;
                 fd = -1;
                 return ::close(closing) == 0;
             }) &&
        step(SaveStep::BackUpOld, "keep the previous save as " + Quoted(backup),
             [&] { return !fs::exists(file) || ::rename(file.c_str(), backup.c_str()) == 0; }) &&
        step(SaveStep::ReplaceFile, "replace " + Quoted(file),
             [&] { return ::rename(temp.c_str(), file.c_str()) == 0; }) &&
        step(SaveStep::SyncFolder, "flush the folder " + Quoted(folder) + " to disk (the new save is in place)",
             [&] { return SyncFolder(folder); });

    if (fd >= 0) ::close(fd);
    if (saved) return {true, ""};
    if (!crashed) {
        ::unlink(temp.c_str());
        // The old file was already renamed to the backup when the replacement failed: put it back.
        if (!fs::exists(file) && fs::exists(backup)) ::rename(backup.c_str(), file.c_str());
    }
    return {false, error};
}

GuardedRead ReadGuardedFile(const fs::path& file, const TextReader& read, const FileRole& role) {
    const fs::path backup = WithSuffix(file, ".bak");
    GuardedRead result{LoadStatus::NoFile, "", ""};
    std::string story;

    if (fs::exists(file)) {
        const Attempt main = TryRead(file, read);
        if (main.ok) {
            result.status = LoadStatus::Loaded;
            result.message = "Loaded the " + role.what + " " + Quoted(file) + ".";
            return result;
        }
        fs::path movedTo;
        story = SetAside(file, main.error, role, movedTo);
        result.brokenMovedTo = movedTo.string();
    } else if (!fs::exists(backup)) {
        result.message = "No " + role.what + " " + Quoted(file) + " yet; " + role.lost + ".";
        return result;
    } else {
        story = "The " + role.what + " " + Quoted(file) + " is missing (a save was interrupted). ";
    }

    if (!fs::exists(backup)) {
        result.status = LoadStatus::BrokenStartedNew;
        result.message = story + "There is no backup; " + role.lost + ".";
        return result;
    }
    const Attempt previous = TryRead(backup, read);
    if (previous.ok) {
        result.status = LoadStatus::LoadedFromBackup;
        result.message =
            story + "The backup " + Quoted(backup) + " of the " + role.what + " before was loaded instead.";
        return result;
    }
    fs::path backupMovedTo;
    result.status = LoadStatus::BrokenStartedNew;
    result.message = story + SetAside(backup, previous.error, role, backupMovedTo) + Capitalized(role.lost) + ".";
    return result;
}

SaveLoadResult ReadSaveFile(const fs::path& file) {
    SaveLoadResult result{LoadStatus::NoFile, PlayerData(), "", {}, ""};
    // Each attempt (the file, then its backup) starts from an empty-constructed record.
    const TextReader read = [&result](const std::string& text) {
        result.data = PlayerData();
        ReadReport report = ReadSaveText(text, result.data);
        result.warnings = std::move(report.warnings);
        if (report.ok) return std::string();
        return report.error.empty() ? std::string("not a save") : report.error;
    };
    const GuardedRead outcome = ReadGuardedFile(file, read, {"save", "a new game starts"});
    result.status = outcome.status;
    result.brokenMovedTo = outcome.brokenMovedTo;
    result.message = outcome.message;
    if (outcome.status == LoadStatus::Loaded || outcome.status == LoadStatus::LoadedFromBackup) {
        result.message += WarningsNote(result.warnings);
    } else {
        result.data = PlayerData();
        result.warnings.clear();
    }
    return result;
}

bool RemoveSaveAndBackup(const fs::path& file) {
    bool removedAll = true;
    for (const fs::path& path : {file, WithSuffix(file, ".bak"), WithSuffix(file, ".tmp")}) {
        std::error_code ec;
        fs::remove(path, ec);
        removedAll = removedAll && !ec;
    }
    return removedAll;
}
