// Writing files without following links: the save and the sign-in file are written by name in a folder that
// another program could have placed a link in. And reading a whole file at once.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>

namespace file_io {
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
// The whole file into `out` in large reads (pictures and fonts load as the game starts); false when it cannot be
// opened or read.
bool ReadWhole(const std::filesystem::path& path, std::string& out);
}  // namespace file_io
