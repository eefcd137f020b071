// Whole-file reading and writing for tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Binary mode keeps line endings as they are. A file that cannot be opened gives an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces existing content; the folder must exist.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
