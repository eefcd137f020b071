// A new, empty folder of a test's own under the system's temporary folder, open to every user to look in (a test may
// read in it as another user); the test removes it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path MakeTempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return {};
    std::filesystem::permissions(pattern, std::filesystem::perms(0755));
    return pattern;
}
