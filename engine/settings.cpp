#include "engine/settings.h"

#include <fstream>

#include "engine/log.h"

namespace {
nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}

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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("settings file not found, using defaults: " + file.string());
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LoadText(text);
}

void Settings::LoadText(std::string_view jsonText) {
    auto parsed = nlohmann::json::parse(jsonText, nullptr, false);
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
        if (!node->is_object()) *node = nlohmann::json::object();
        if (dot == std::string_view::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        node = &(*node)[part];
        key.remove_prefix(dot + 1);
    }
}
