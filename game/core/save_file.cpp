#include "game/core/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/file_io.h"
#include "game/core/save_format.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kSaveMode = 0644;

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

// Copies `from` to a new file `to`: the backup where the folder refuses hard links.
bool CopyFile(const fs::path& from, const fs::path& to) {
    std::string text;
    const file_io::ReadResult read = file_io::ReadRegularFile(from, text, kMaxSaveBytes);
    if (!read.ok()) {
        errno = read.status == file_io::ReadStatus::Unreadable ? read.error : EINVAL;
        return false;
    }
    return file_io::WriteNewFile(to, text, kSaveMode);
}

// ---- Loading ----

struct Attempt {
    bool ok = false;
    bool unreadable = false;  // the system refused to read it: not damage
    std::string error;
};

// Whether something stands at `path` (a file, a folder, a link); a folder that cannot be searched counts as
// holding it, so that reading it fails and tells why. Where a file stands in the place of a folder on the way,
// nothing stands at the path.
bool Present(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

Attempt TryRead(const fs::path& path, const TextReader& read) {
    Attempt attempt;
    std::string text;
    const file_io::ReadResult file = file_io::ReadRegularFile(path, text, kMaxSaveBytes);
    if (!file.ok()) {
        attempt.unreadable = file.status == file_io::ReadStatus::Unreadable;
        attempt.error = file.status == file_io::ReadStatus::Missing ? "it is missing" : file.Why();
        return attempt;
    }
    try {
        attempt.error = read(text);
    } catch (const std::exception& e) {
        attempt.error = std::string("it could not be read: ") + e.what();
    }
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
    struct stat st {};
    for (int n = 2; ::lstat(target.c_str(), &st) == 0; ++n) {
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
    if (text.size() > kMaxSaveBytes)
        return {false, "could not write " + Quoted(file) + ": it would be " + std::to_string(text.size() >> 20) +
                           " MiB, more than the game reads back"};
    const fs::path temp = file_io::TempFileFor(file);
    const fs::path backup = WithSuffix(file, ".bak");
    const fs::path secondName = file_io::TempFileFor(backup);  // the old file's, renamed over the backup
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
    // The old file gets a second name, which is renamed over the backup, and stays in place until the rename
    // replaces it: there is no moment without a file, nor without a backup. Where the folder refuses hard links, the
    // old file is copied instead.
    auto backUp = [&] {
        struct stat old {};
        if (::lstat(file.c_str(), &old) != 0) return true;  // the first save
        const std::string what = "keep the previous save as " + Quoted(backup);
        // Where the backup is that file already (another writer made it so), the rename changes nothing and leaves
        // the second name, which goes then.
        const auto overBackup = [&] {
            return ::rename(secondName.c_str(), backup.c_str()) == 0 && file_io::RemoveIfPresent(secondName);
        };
        if (step(SaveStep::LinkBackup, what, [&] {
                return file_io::RemoveIfPresent(secondName) && ::link(file.c_str(), secondName.c_str()) == 0 &&
                       overBackup();
            }))
            return true;
        return !crashed && step(SaveStep::CopyBackup, what, [&] { return CopyFile(file, secondName) && overBackup(); });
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
                 fd = file_io::CreateExclusive(temp, kSaveMode);
                 return fd >= 0;
             }) &&
        step(SaveStep::WriteTemp, "write " + Quoted(temp), [&] { return file_io::WriteAll(fd, text); }) &&
        step(SaveStep::SyncTemp, "flush " + Quoted(temp) + " to disk", [&] { return ::fsync(fd) == 0; }) &&
        step(SaveStep::CloseTemp, "close " + Quoted(temp),
             [&] {
                 const int closing = fd;
                 fd = -1;
                 return ::close(closing) == 0;
             }) &&
        backUp() &&
        step(SaveStep::ReplaceFile, "replace " + Quoted(file),
             [&] { return ::rename(temp.c_str(), file.c_str()) == 0; }) &&
        step(SaveStep::SyncFolder, "flush the folder " + Quoted(folder) + " to disk (the new save is in place)",
             [&] { return file_io::SyncFolder(folder); });

    if (fd >= 0) ::close(fd);
    if (saved) return {true, ""};
    if (!crashed) {
        ::unlink(temp.c_str());
        ::unlink(secondName.c_str());
    }
    return {false, error};
}

GuardedRead ReadGuardedFile(const fs::path& file, const TextReader& read, const FileRole& role) {
    const fs::path backup = WithSuffix(file, ".bak");
    GuardedRead result{LoadStatus::NoFile, "", "", "", ""};
    std::string story;
    // A file the system will not read is no damage: it stays as it is, and so does everything else, since a game
    // started from the backup would save over it.
    const auto refused = [&](const fs::path& path, const Attempt& attempt) {
        result.status = LoadStatus::Unreadable;
        result.unreadable = path.string();
        result.reason = attempt.error;
        result.message = story + "The " + role.what + " " + Quoted(path) + " cannot be read (" + attempt.error +
                         "). It was left as it is, and nothing was written over it.";
        return result;
    };

    if (Present(file)) {
        const Attempt main = TryRead(file, read);
        if (main.ok) {
            result.status = LoadStatus::Loaded;
            result.message = "Loaded the " + role.what + " " + Quoted(file) + ".";
            return result;
        }
        if (main.unreadable) return refused(file, main);
        fs::path movedTo;
        story = SetAside(file, main.error, role, movedTo);
        result.brokenMovedTo = movedTo.string();
    } else if (!Present(backup)) {
        result.message = "No " + role.what + " " + Quoted(file) + " yet; " + role.lost + ".";
        return result;
    } else {
        story = "The " + role.what + " " + Quoted(file) + " is missing (a save was interrupted). ";
    }

    if (!Present(backup)) {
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
    if (previous.unreadable) return refused(backup, previous);
    fs::path backupMovedTo;
    result.status = LoadStatus::BrokenStartedNew;
    result.message = story + SetAside(backup, previous.error, role, backupMovedTo) + Capitalized(role.lost) + ".";
    return result;
}

namespace {
// A record from save text, empty-constructed first; why the text is no save, "" when it is one.
std::string ReadRecord(const std::string& text, PlayerData& out, std::vector<std::string>* warnings) {
    out = PlayerData();
    ReadReport report = ReadSaveText(text, out);
    if (warnings) *warnings = std::move(report.warnings);
    if (report.ok) return "";
    return report.error.empty() ? "not a save" : report.error;
}
}  // namespace

SaveLoadResult ReadSaveFile(const fs::path& file) {
    SaveLoadResult result{LoadStatus::NoFile, PlayerData(), "", {}, "", "", ""};
    // Each attempt (the file, then its backup) starts from an empty-constructed record.
    const TextReader read = [&result](const std::string& text) {
        return ReadRecord(text, result.data, &result.warnings);
    };
    const GuardedRead outcome = ReadGuardedFile(file, read, {"save", "a new game starts"});
    result.status = outcome.status;
    result.brokenMovedTo = outcome.brokenMovedTo;
    result.message = outcome.message;
    result.unreadable = outcome.unreadable;
    result.reason = outcome.reason;
    if (outcome.status == LoadStatus::Loaded || outcome.status == LoadStatus::LoadedFromBackup) {
        result.message += WarningsNote(result.warnings);
    } else {
        result.data = PlayerData();
        result.warnings.clear();
    }
    return result;
}

SavePeek PeekSaveFile(const fs::path& file) {
    SavePeek peek;
    for (const fs::path& path : {file, WithSuffix(file, ".bak")}) {
        if (!Present(path)) continue;
        PlayerData data;
        Attempt attempt = TryRead(path, [&data](const std::string& text) { return ReadRecord(text, data, nullptr); });
        if (attempt.ok) {
            peek.status = path == file ? LoadStatus::Loaded : LoadStatus::LoadedFromBackup;
            peek.data = std::move(data);
            peek.readFrom = path;
            return peek;
        }
        if (attempt.unreadable) {  // as the load, which tries no further
            peek.status = LoadStatus::Unreadable;
            peek.damaged = path;
            peek.error = std::move(attempt.error);
            return peek;
        }
        if (peek.damaged.empty()) {
            peek.damaged = path;
            peek.error = std::move(attempt.error);
        }
    }
    if (!peek.damaged.empty()) peek.status = LoadStatus::BrokenStartedNew;
    return peek;
}

bool RemoveSaveAndBackup(const fs::path& file) {
    bool removedAll = true;
    const fs::path backup = WithSuffix(file, ".bak");
    if (file.has_parent_path()) file_io::RemoveAbandonedTempFiles(file.parent_path());
    for (const fs::path& path : {file, backup, file_io::TempFileFor(file), file_io::TempFileFor(backup)}) {
        std::error_code ec;
        fs::remove(path, ec);
        removedAll = removedAll && !ec;
    }
    return removedAll;
}
