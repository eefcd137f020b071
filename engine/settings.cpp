/*
 * Keeps the settings as one JSON object in memory and answers typed lookups by dotted path.
 * Loading replaces the whole tree; the getters walk it through one shared lookup and give the
 * caller's fallback when the value is missing or of another type. Set changes the same tree in
 * memory and writes no file.
 */
#include "engine/settings.h"

#include <cmath>
#include <limits>

#include "engine/bounded_json.h"
#include "engine/file_io.h"
#include "engine/log.h"

namespace {
nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}

// "ads.placement" steps into "ads", then "placement"; an empty key gives the root. Null means a
// part was missing or something on the way was not an object. The pointer leads into the shared
// tree, so use it before the next load or Set.
const nlohmann::json* Lookup(std::string_view key) {
    const nlohmann::json* node = &Root();
    while (!key.empty()) {
        size_t dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) break;
        key.remove_prefix(dot + 1);
    }
    return node;
}
}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    std::string text;
    if (const file_io::ReadResult read = file_io::ReadRegularFile(file, text, kMaxFileBytes); !read.ok()) {
        Debug::LogWarning("settings file " + file.string() + " not read (" + read.Why() + "), using defaults");
        return;
    }
    LoadText(text);
}

void Settings::LoadText(std::string_view jsonText) {
    auto parsed = bounded_json::Parse<nlohmann::json>(jsonText);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogWarning("settings file is not a JSON object, using defaults");
        Root() = nlohmann::json::object();
        return;
    }
    Root() = std::move(parsed);
}

std::string Settings::GetString(std::string_view key, const std::string& fallback) {
    const auto* v = Lookup(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetNumber(std::string_view key, double fallback) {
    const auto* v = Lookup(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

namespace {
template <class T>
T NumberIn(std::string_view key, T fallback, bool whole) {
    const auto* v = Lookup(key);
    if (!v || !v->is_number()) return fallback;
    const double number = v->get<double>();
    // Tested before the cast, because converting a double outside the range of T is undefined. For
    // an int, 3.0 passes and gives 3, while 2.5 fails the floor test and gives the fallback.
    const bool fits = number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                      number <= static_cast<double>(std::numeric_limits<T>::max()) &&
                      (!whole || number == std::floor(number));
    if (fits) return static_cast<T>(number);
    Debug::LogWarning("setting " + std::string(key) + " = " + v->dump() + " is out of range; using " +
                      std::to_string(fallback));
    return fallback;
}
}  // namespace

int Settings::GetInt(std::string_view key, int fallback) { return NumberIn(key, fallback, true); }

float Settings::GetFloat(std::string_view key, float fallback) { return NumberIn(key, fallback, false); }

bool Settings::GetBool(std::string_view key, bool fallback) {
    const auto* v = Lookup(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

nlohmann::json Settings::Get(std::string_view key) {
    const auto* v = Lookup(key);
    return v ? *v : nlohmann::json();
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    nlohmann::json* node = &Root();
    while (true) {
        size_t dot = key.find('.');
        std::string part(key.substr(0, dot));
        // Whatever stands in the way of the path is replaced: with "a" holding 5, setting "a.b" to
        // 1 leaves {"a":{"b":1}} and the 5 is gone.
        if (!node->is_object()) *node = nlohmann::json::object();
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        // A missing part is inserted as null here, and the next round turns it into an object.
        node = &(*node)[part];
        key.remove_prefix(dot + 1);
    }
}
