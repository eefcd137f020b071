// The game's own file handling. Writing without following links: the save, the sign-in, the preferences and the
// log are written by name in a folder that another program could have placed a link in. Reading only regular files
// of a bounded size: a named pipe would block for ever, a link to a device would read without end. Temporary
// files named for the process that writes them, so that two copies of the game never touch each other's. And an
// advisory lock that the system releases when its process ends.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace file_io {

// ---- Reading ----

enum class ReadStatus {
    Ok,
    Missing,     // nothing stands at the path (or a folder on the way is missing)
    NotAFile,    // a folder, named pipe, device or socket stands there
    TooLarge,    // larger than the limit the reader was given
    Unreadable,  // the system refused to open or read it (permission, an I/O error): `error` tells why
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    int error = 0;            // errno of Unreadable
    std::uintmax_t size = 0;  // the size found, for TooLarge
    std::string kind;         // what stands there instead of a file, for NotAFile ("a folder", "a named pipe"...)

    bool ok() const { return status == ReadStatus::Ok; }
    // Why the file could not be read, for a message: "it is a named pipe, not a file", "it is 70 MiB, far larger
    // than any file the game reads", "Permission denied". "" when it was read.
    std::string Why() const;
};

// The whole of the regular file at `path` (links are followed) into `out`, if it holds at most `maxBytes`. Never
// blocks on a named pipe or device and never reads more than `maxBytes` + 1 bytes. `out` is empty unless Ok.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::string& out, std::uintmax_t maxBytes);

// ---- Writing ----

// Removes `path` if it is there (a file or a link, never what a link points to). errno tells why not.
bool RemoveIfPresent(const std::filesystem::path& path);
// Creates `path` for writing with `mode` and returns its descriptor, or -1 with errno set. Whatever stands at
// that name is removed first and the file is created only if nothing took the name again in between; a link
// is never followed.
int CreateExclusive(const std::filesystem::path& path, mode_t mode);
// Writes all of `text` to `fd`; false with errno set.
bool WriteAll(int fd, const std::string& text);
// Replaces `path` with a new file of `text` and `mode` (CreateExclusive, then the text); false with errno set.
bool WriteNewFile(const std::filesystem::path& path, const std::string& text, mode_t mode);
// Flushes a folder to disk, so that the renames in it survive a power loss; false with errno set.
bool SyncFolder(const std::filesystem::path& folder);

// The temporary file this process writes `file` through: "<file>.tmp-<process id>". No other running process uses
// the name, so a writer never removes or renames another's half-written file.
std::filesystem::path TempFileFor(const std::filesystem::path& file);
// Replaces `path` with `text` through TempFileFor(path) renamed over it: a crash of the game leaves the old file or
// the new one, never a part, and no link is followed. Not flushed to disk (a slider writes it at every step): for
// small settings that a power loss may set back, not for the save. False with errno set; the old file then stays.
bool ReplaceFile(const std::filesystem::path& path, const std::string& text, mode_t mode);
// Removes the temporary files (TempFileFor) in `folder` whose process is no longer running: what a killed writer
// left. The count removed.
int RemoveAbandonedTempFiles(const std::filesystem::path& folder);

// Opens `path` for appending, created with `mode` if missing; -1 with errno set when a link or anything but a
// regular file stands there.
int OpenForAppend(const std::filesystem::path& path, mode_t mode);

// ---- Locking ----

// An advisory lock (flock) on a file: held while the object holds it, released by the system when the process ends
// however it ends. Other programs that do not ask for the lock are not stopped.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { Release(); }

    // Takes the lock on `path` (the file is created if missing, never through a link) without waiting. False with
    // errno set when it cannot: EWOULDBLOCK when another holder has it.
    bool TryLock(const std::filesystem::path& path);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Whether someone holds the lock on `path` now (a FileLock of another process, or another FileLock of this one).
// A missing file is locked by nobody.
bool IsLocked(const std::filesystem::path& path);

}  // namespace file_io
