#include "engine/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace file_io {

bool RemoveIfPresent(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

int CreateExclusive(const std::filesystem::path& path, mode_t mode) {
    if (!RemoveIfPresent(path)) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

bool WriteNewFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    const int fd = CreateExclusive(path, mode);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text);
    const int writeErrno = errno;
    if (::close(fd) != 0 && written) return false;
    errno = writeErrno;
    return written;
}

bool ReadWhole(const std::filesystem::path& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::error_code ec;
    if (const auto bytes = std::filesystem::file_size(path, ec); !ec) out.reserve(bytes);  // one buffer, no regrowth
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace file_io
