// The player's own settings (window size and position, full screen), kept in a small JSON file in the data
// folder, apart from the game's shipped settings. Every lookup names its default, used when the file or the key
// is missing; a file that does not read is reported in the log and replaced at the next save.
#pragma once

#include <filesystem>
#include <string>

class Preferences {
public:
    static void Load(const std::filesystem::path& file);
    static int GetInt(const std::string& key, int fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static void SetInt(const std::string& key, int value);
    static void SetBool(const std::string& key, bool value);
    // Writes the file (a temporary file renamed over it, so a failed write leaves the old one); false when it
    // cannot be written or no file was loaded.
    static bool Save();
};
