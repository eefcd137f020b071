// Values set with the game rather than in code (curves, speeds, prices of some channels, service ids, font
// path), read from settings.json in the assets root. Every lookup names its default, used when the file or the
// key is missing. Keys are dotted paths: "ads.placement".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class Settings {
public:
    // The shipped file is a few KiB; a larger one (or anything but a regular file) is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
    // Loads the file; a missing or broken file logs a warning and leaves every default in force.
    static void Load(const std::filesystem::path& file);
    static void LoadText(std::string_view jsonText);
    static std::string GetString(std::string_view key, const std::string& fallback);
    static double GetNumber(std::string_view key, double fallback);
    // A whole number that fits an int, or a number within float range; anything else (a fraction, 1e300) logs a
    // warning and gives the fallback.
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    // The raw value (for structured settings such as curves); null when missing.
    static nlohmann::json Get(std::string_view key);
    static void Set(std::string_view key, nlohmann::json value);
};
