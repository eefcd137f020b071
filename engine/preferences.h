// The player's own settings (window size and position, full screen, the sound), kept in a small JSON file in the
// data folder, apart from the game's shipped settings. Every lookup names its default, used when the file or the
// key is missing; a file that does not read is reported in the log and replaced at the next save, while one the
// system refuses to read (no permission) is left as it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Code: a short name of ASCII letters, digits and '-' (a language code such as "zh-CN"), at most kMaxCodeLength.
enum class PreferenceKind { Int, Bool, Code };

struct PreferenceMember {
    const char* key;
    PreferenceKind kind;
};

// Every member preferences.json holds: the file keeps these and only these (a member of another name or kind is
// dropped as the file is read, and setting one is refused). A new preference is one more line here.
inline constexpr PreferenceMember kPreferenceMembers[] = {
    {"window.width", PreferenceKind::Int},
    {"window.height", PreferenceKind::Int},
    {"window.hasPosition", PreferenceKind::Bool},
    {"window.x", PreferenceKind::Int},
    {"window.y", PreferenceKind::Int},
    {"window.fullScreen", PreferenceKind::Bool},
    {"sound.musicVolume", PreferenceKind::Int},
    {"sound.effectsVolume", PreferenceKind::Int},
    {"sound.muted", PreferenceKind::Bool},
    {"game.pauseWithPanels", PreferenceKind::Bool},
    {"game.pauseWithPanelsHintShown", PreferenceKind::Bool},
    {"log.hideRoutine", PreferenceKind::Bool},
    {"language", PreferenceKind::Code},
};

class Preferences {
public:
    // The file is a few hundred bytes; a larger one (or anything but a regular file) is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 10;
    static constexpr size_t kMaxCodeLength = 16;

    static void Load(const std::filesystem::path& file);
    // The known members of a preferences file's text (as Load keeps them, without a file); false when the text is no
    // JSON object. The fuzz target reads with it.
    static bool LoadText(std::string_view text);
    // The text Save writes.
    static std::string Text();
    static int GetInt(const std::string& key, int fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static std::string GetCode(const std::string& key, const std::string& fallback);
    static void SetInt(const std::string& key, int value);
    static void SetBool(const std::string& key, bool value);
    // A value that is no code is refused with a message, as a member of another kind is.
    static void SetCode(const std::string& key, const std::string& value);
    // Writes the file (a temporary file of this process renamed over it, never through a link, so a failed write
    // leaves the old one); false when it cannot be written, no file was loaded, or the file could not be read.
    static bool Save();
};
