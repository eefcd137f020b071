#include "engine/preferences.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {
struct State {
    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
};
State& Prefs() {
    static State s;
    return s;
}
const nlohmann::json* Find(const std::string& key) {
    auto& v = Prefs().values;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}
}  // namespace

void Preferences::Load(const std::filesystem::path& file) {
    auto& s = Prefs();
    s.file = file;
    s.values = nlohmann::json::object();
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // first start: every default holds
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogWarning("the preferences file " + file.string() + " does not read; the defaults are used");
        return;
    }
    s.values = std::move(parsed);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const auto* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

bool Preferences::GetBool(const std::string& key, bool fallback) {
    const auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Prefs().values[key] = value; }
void Preferences::SetBool(const std::string& key, bool value) { Prefs().values[key] = value; }

bool Preferences::Save() {
    const auto& s = Prefs();
    if (s.file.empty()) return false;
    std::filesystem::path temp = s.file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << s.values.dump(2) << '\n';
        if (!out.flush()) {
            Debug::LogWarning("cannot write the preferences file " + temp.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, s.file, ec);
    if (ec) Debug::LogWarning("cannot replace the preferences file " + s.file.string() + ": " + ec.message());
    return !ec;
}
