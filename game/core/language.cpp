#include "game/core/language.h"

#include <algorithm>
#include <utility>

#include "engine/bounded_json.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "game/core/text_format.h"

namespace {
constexpr const char* kDefaultLanguage = "简体中文";

// One pack from its file text; false with a reason when the text is not a pack.
bool ReadPack(const TextAsset& asset, Language& pack, std::string& why) {
    const nlohmann::json json = bounded_json::Parse<nlohmann::json>(asset.text);
    if (json.is_discarded()) {
        why = "it is not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        why = "it is not a JSON object";
        return false;
    }
    const auto type = json.find("LanguageType");
    if (type == json.end() || !type->is_string()) {
        why = "it has no \"LanguageType\" string";
        return false;
    }
    pack.LanguageType = type->get<std::string>();
    const auto lib = json.find("Lib");
    if (lib == json.end()) return true;
    if (!lib->is_object()) {
        why = "its \"Lib\" is not an object";
        return false;
    }
    for (const auto& [key, text] : lib->items()) {
        if (text.is_string())
            pack.Lib[key] = text.get<std::string>();
        else
            Debug::LogWarning("Language pack " + asset.name + ": the text of \"" + key + "\" is not a string; skipped");
    }
    return true;
}
}  // namespace

Language::Language(std::string type, std::map<std::string, std::string> lib)
    : LanguageType(std::move(type)), Lib(std::move(lib)) {}

LanguageController::LanguageController() : DefaultLanguage(Settings::GetString("language.default", kDefaultLanguage)) {}

void LanguageController::AddPack(Language pack) {
    for (Language& known : LanguageLib) {
        if (known.LanguageType != pack.LanguageType) continue;
        for (auto& [key, text] : pack.Lib) known.Lib[key] = std::move(text);
        return;
    }
    LanguageLib.push_back(std::move(pack));
}

void LanguageController::LoadLanguagePack() {
    LanguageLib.clear();
    for (const TextAsset& asset : Resources::LoadAllText("Language")) {
        Language pack;
        std::string why;
        if (ReadPack(asset, pack, why))
            AddPack(std::move(pack));
        else
            Debug::LogError("Language pack " + asset.name + " skipped: " + why);
    }

    CurrentLanguage = Language();
    ChineseKeys.clear();
    for (const Language& pack : LanguageLib)
        if (pack.LanguageType == kDefaultLanguage)
            for (const auto& [key, text] : pack.Lib) ChineseKeys.emplace(text, key);  // the first key of a text
    if (LanguageLib.empty()) {
        Debug::LogError("No language pack in Resources/Language: texts are shown as their keys");
        return;
    }
    auto chosen = std::find_if(LanguageLib.begin(), LanguageLib.end(),
                               [this](const Language& pack) { return pack.LanguageType == DefaultLanguage; });
    if (chosen == LanguageLib.end()) {
        chosen = LanguageLib.begin();
        Debug::LogError("No language pack named \"" + DefaultLanguage + "\"; using \"" + chosen->LanguageType + "\"");
    }
    CurrentLanguage = *chosen;
    Debug::Log(GetLocalT("Example"));
}

std::string LanguageController::GetLocalT(const std::string& index) {
    const auto it = CurrentLanguage.Lib.find(index);
    return it == CurrentLanguage.Lib.end() ? index : it->second;
}

std::string LanguageController::KnownName(const std::string& saved) {
    const auto key = ChineseKeys.find(saved);
    if (key == ChineseKeys.end()) return saved;
    const auto it = CurrentLanguage.Lib.find(key->second);
    return it == CurrentLanguage.Lib.end() ? saved : it->second;
}

std::string Tr(const std::string& key, const std::vector<std::string>& args) {
    const std::string text = LanguageController::GetLocalT(key);
    return args.empty() ? text : FormatMessage(text, args);
}
