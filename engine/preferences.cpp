/*
 * Holds the player's settings as one JSON object in memory, which the static methods share through
 * Prefs(). Load empties it, reads the file and hands the text to LoadText, which copies over only
 * declared members of the right kind. The setters apply the same test before changing a value, and
 * the getters fall back to the caller's default when nothing fitting is stored. Changes reach the
 * disk only through Save, which needs an earlier Load to know the path.
 */
#include "engine/preferences.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/bounded_json.h"
#include "engine/file_io.h"
#include "engine/log.h"

namespace {
struct State {
    std::filesystem::path file;
    bool keepFile = false;  // the file could not be read for a reason other than damage: it is not written over
    nlohmann::json values = nlohmann::json::object();
};
State& Prefs() {
    static State s;
    return s;
}

// The result points into the constant table, so it stays valid for the whole run; nullptr means
// the name is not declared.
const PreferenceMember* Member(std::string_view key) {
    for (const PreferenceMember& m : kPreferenceMembers)
        if (key == m.key) return &m;
    return nullptr;
}

// An int within range; JSON integers beyond it (and fractions) are not.
bool IsInt(const nlohmann::json& v) {
    // Unsigned values are tested first because is_number_integer() is true for them too:
    // 18446744073709551615 read as int64 would turn into -1 and pass.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// With the limit of 16, "zh-CN" passes, while "zh_CN", an empty text and a text of 17 letters
// fail. The bytes of non-ASCII letters fall outside these ranges.
bool IsCode(const std::string& text) {
    if (text.empty() || text.size() > Preferences::kMaxCodeLength) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

bool HasKind(const nlohmann::json& v, PreferenceKind kind) {
    switch (kind) {
        case PreferenceKind::Bool: return v.is_boolean();
        case PreferenceKind::Int: return IsInt(v);
        case PreferenceKind::Code: return v.is_string() && IsCode(v.get<std::string>());
    }
    return false;
}

// The pointer leads into the stored object, so use it before the next change to the values.
const nlohmann::json* Find(const std::string& key) {
    auto& v = Prefs().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

// Setting a member that is not declared is a slip of the code: it is refused loudly rather than written.
bool Settable(const std::string& key, PreferenceKind kind) {
    const PreferenceMember* m = Member(key);
    if (m && m->kind == kind) return true;
    Debug::LogError("the preference " + key + " is not declared with that kind (kPreferenceMembers); not kept");
    return false;
}
}  // namespace

bool Preferences::LoadText(std::string_view text) {
    auto& s = Prefs();
    // Emptied before parsing, so a text that fails leaves no settings of an earlier one behind.
    s.values = nlohmann::json::object();
    const auto parsed = bounded_json::Parse<nlohmann::json>(text);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    for (const PreferenceMember& m : kPreferenceMembers) {
        // The dot is part of a flat key: {"window": {"width": 800}} does not supply
        // "window.width".
        const auto it = parsed.find(m.key);
        if (it == parsed.end()) continue;
        if (HasKind(*it, m.kind))
            s.values[m.key] = *it;
        else
            Debug::LogWarning(std::string("the preference ") + m.key + " has a damaged value (" +
                              it->dump().substr(0, 40) + "); its default is used");
    }
    return true;
}

// nlohmann::json sorts object keys, so equal settings give equal text whatever order they were set
// in.
std::string Preferences::Text() { return Prefs().values.dump(2) + "\n"; }

void Preferences::Load(const std::filesystem::path& file) {
    auto& s = Prefs();
    // The path is kept even if reading fails, so that Save can create a missing file.
    s.file = file;
    s.keepFile = false;
    s.values = nlohmann::json::object();
    std::string text;
    const file_io::ReadResult read = file_io::ReadRegularFile(file, text, kMaxFileBytes);
    switch (read.status) {
        case file_io::ReadStatus::Missing: return;  // first start: every default holds
        case file_io::ReadStatus::Unreadable:
            // Save refuses from here until another Load; the setters still work in memory.
            s.keepFile = true;
            Debug::LogError("the preferences file " + file.string() + " cannot be read (" + read.Why() +
                            "); the defaults are used and the file is left as it is");
            return;
        case file_io::ReadStatus::NotAFile:
        case file_io::ReadStatus::TooLarge:
            Debug::LogWarning("the preferences file " + file.string() + " is damaged (" + read.Why() +
                              "); the defaults are used");
            return;
        case file_io::ReadStatus::Ok: break;
    }
    if (!LoadText(text))
        Debug::LogWarning("the preferences file " + file.string() + " does not read; the defaults are used");
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const auto* v = Find(key);
    // The stored kind is tested again because the caller may name a key of another kind:
    // GetInt("sound.muted", 5) gives 5.
    return v && IsInt(*v) ? v->get<int>() : fallback;
}

bool Preferences::GetBool(const std::string& key, bool fallback) {
    const auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Preferences::GetCode(const std::string& key, const std::string& fallback) {
    const auto* v = Find(key);
    return v && HasKind(*v, PreferenceKind::Code) ? v->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    if (Settable(key, PreferenceKind::Int)) Prefs().values[key] = value;
}
void Preferences::SetBool(const std::string& key, bool value) {
    if (Settable(key, PreferenceKind::Bool)) Prefs().values[key] = value;
}

void Preferences::SetCode(const std::string& key, const std::string& value) {
    // Settable logs its own refusal. Either refusal leaves the earlier value in place.
    if (!Settable(key, PreferenceKind::Code)) return;
    if (IsCode(value))
        Prefs().values[key] = value;
    else
        Debug::LogError("the preference " + key + " needs a code of letters, digits and '-', not \"" +
                        value.substr(0, 40) + "\"; not kept");
}

bool Preferences::Save() {
    const auto& s = Prefs();
    // Returns false without a log line here; Load has already reported the unreadable file.
    if (s.file.empty() || s.keepFile) return false;
    if (file_io::ReplaceFile(s.file, Text(), 0644)) return true;
    Debug::LogWarning("cannot write the preferences file " + s.file.string() + ": " + std::strerror(errno));
    return false;
}
