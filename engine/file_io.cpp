/*
 * Wraps POSIX file calls directly, so that the open flags, errno and the moment of each close stay
 * under its control. A read judges the path twice, by stat before the open and by fstat after it,
 * and then copies the content in a bounded loop. Writes are built from CreateExclusive and
 * WriteAll; ReplaceFile adds a temporary file and a rename, and the clean-up recognises leftovers
 * by the name TempFileFor gives them. Callers of the functions that return false or -1 look at
 * errno next, so clean-up after a failure must not disturb it.
 */
#include "engine/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace file_io {

namespace {
// What stands at a path instead of a regular file.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Whole units only, since the shift drops the remainder: 1,572,864 bytes (1.5 MiB) give "1 MiB",
// and 1023 stay "1023 bytes".
std::string SizeText(std::uintmax_t bytes) {
    if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10)) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

ReadResult Failed(ReadStatus status, int error) {
    ReadResult r;
    r.status = status;
    r.error = error;
    return r;
}

// What a stat of something at the path says about reading it: Ok for a regular file within the limit.
ReadResult Judge(const struct stat& st, std::uintmax_t maxBytes) {
    ReadResult r;
    // The type is tested first because st_size tells the length of the content only for a regular
    // file. A file of exactly `maxBytes` still passes.
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::NotAFile;
        r.kind = KindOf(st.st_mode);
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        r.status = ReadStatus::TooLarge;
        r.size = static_cast<std::uintmax_t>(st.st_size);
    }
    return r;
}

// ENOTDIR means that a name on the way, such as "a" in "a/b", is not a folder, so nothing can
// stand at the path.
ReadStatus StatusOfOpenError(int error) {
    return error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
}

// Closes `fd` keeping errno as it was.
void CloseKeepingErrno(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// An opened descriptor that must be a regular file; -1 (errno EINVAL) when it is something else.
int RequireRegular(int fd) {
    struct stat st {};
    // Returns before fstat, so that the errno of the failed open reaches the caller.
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after the close, which may change errno itself.
        errno = EINVAL;
        return -1;
    }
    // Opened without waiting (a pipe there would have blocked the open); reads and writes of a file never wait.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
}  // namespace

std::string ReadResult::Why() const {
    switch (status) {
        case ReadStatus::Ok: return "";
        case ReadStatus::Missing: return "it is missing";
        case ReadStatus::NotAFile: return "it is " + kind + ", not a file";
        case ReadStatus::TooLarge: return "it is " + SizeText(size) + ", far larger than any file the game reads";
        case ReadStatus::Unreadable: return std::strerror(error);
    }
    // The switch has no default, which lets a compiler warn about a status without a case; only a
    // value outside the enum gets here.
    return "";
}

ReadResult ReadRegularFile(const std::filesystem::path& path, std::string& out, std::uintmax_t maxBytes) {
    out.clear();
    struct stat st {};
    // Told apart before opening: opening a device can itself do something.
    if (::stat(path.c_str(), &st) != 0) return Failed(StatusOfOpenError(errno), errno);
    if (ReadResult judged = Judge(st, maxBytes); !judged.ok()) return judged;
    // O_NONBLOCK keeps the open from waiting if a pipe took the name since the stat, O_NOCTTY
    // keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out
    // of programs started by exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failed(StatusOfOpenError(errno), errno);
    // What was opened, which may have been put there after the first look.
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return Failed(ReadStatus::Unreadable, error);
    }
    if (ReadResult judged = Judge(st, maxBytes); !judged.ok()) {
        ::close(fd);
        return judged;
    }
    // Only saves reallocations: the loop runs until read returns 0, so a file that changed its
    // size meanwhile is still read to its end.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    ReadResult result;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result = Failed(ReadStatus::Unreadable, errno);
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {  // it grew while it was read
            result.status = ReadStatus::TooLarge;
            result.size = out.size();
            break;
        }
    }
    ::close(fd);
    // clear() alone would keep the capacity, which can be as large as the limit allowed;
    // shrink_to_fit asks for it to be given back.
    if (!result.ok()) {
        out.clear();
        out.shrink_to_fit();
    }
    return result;
}

bool RemoveIfPresent(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

int CreateExclusive(const std::filesystem::path& path, mode_t mode) {
    // The unlink and the open are two steps. If something takes the name in between, O_EXCL makes
    // the open fail with EEXIST instead of writing into it.
    if (!RemoveIfPresent(path)) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    // write may take less than it was offered: after 4 of 10 bytes the next call offers the
    // remaining 6. An empty text needs no call and succeeds.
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

bool WriteNewFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    const int fd = CreateExclusive(path, mode);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text);
    // The first failure is the one reported: a failed write keeps its errno whatever close does,
    // while a failed close after a good write returns with its own.
    const int writeErrno = errno;
    if (::close(fd) != 0 && written) return false;
    errno = writeErrno;
    return written;
}

// The entries of a folder are data of the folder itself, so its own descriptor has to be synced.
// O_DIRECTORY refuses anything else at the path.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    CloseKeepingErrno(fd);
    return synced;
}

namespace {
constexpr std::string_view kTempMark = ".tmp-";
}

// The mark is appended to the full path, so the temporary file lies in the same folder and rename
// can swap it in atomically. For process 4321 "prefs.json" becomes "prefs.json.tmp-4321". The name
// is the same at each call in one process, so writes of one path must not overlap.
std::filesystem::path TempFileFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += std::string(kTempMark) + std::to_string(::getpid());
    return temp;
}

bool ReplaceFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    const std::filesystem::path temp = TempFileFor(path);
    const int fd = CreateExclusive(temp, mode);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text);
    // The descriptor is closed once on either path: here after a failed write, otherwise in the
    // condition below, which renames only after close has reported success.
    if (!written) CloseKeepingErrno(fd);
    if (written && ::close(fd) == 0 && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return false;
}

int RemoveAbandonedTempFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets `ec`, so the loop never starts and the count is 0; an
    // error while advancing ends it early.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != end(it); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t mark = name.rfind(kTempMark);
        if (mark == std::string::npos) continue;
        const std::string digits = name.substr(mark + kTempMark.size());
        // At most nine digits, so the largest number, 999999999, fits both long and a 32-bit
        // process id. Digits alone also rule out a sign.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH is the one answer
        // taken as "gone"; 0 is refused because kill would address the caller's own process group.
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // A live process (ours, or one this one may not signal) may be writing it.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code typeError;
        // is_regular_file follows links, so a link to a file has to be ruled out separately.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

int OpenForAppend(const std::filesystem::path& path, mode_t mode) {
    return RequireRegular(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
}

bool FileLock::TryLock(const std::filesystem::path& path) {
    // Lets go of a lock already held, so a failed attempt leaves the object holding none.
    Release();
    const int fd =
        RequireRegular(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd < 0) return false;
    // IsLocked of another process holds a shared lock for a moment; a few short waits let it finish.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // flock belongs to the open file, not the process, so a second FileLock in the same
        // process is refused too. Twenty rounds of 2 ms give a brief reader about 40 ms to finish.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    CloseKeepingErrno(fd);
    return false;
}

void FileLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor of the open file releases its lock
    fd_ = -1;
}

bool IsLocked(const std::filesystem::path& path) {
    const int fd = RequireRegular(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd < 0) return false;
    // A shared lock is refused only while an exclusive one is held, so two such checks do not see
    // each other. If it is granted, the close gives it back at once. Other errors count as not
    // locked.
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

}  // namespace file_io
