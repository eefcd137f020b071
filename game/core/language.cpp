/*
 * Reads the language packs, decides which one is in use and looks texts up in it. LoadLanguagePack
 * rebuilds the shared state: the packs, their choices, the current language and the figure units.
 * Tr, GetLocalT and KnownName then read from that state. The system locale, the choice for this
 * run and the remembered code count only at the next load, so they have to be set before it.
 */
#include "game/core/language.h"

#include <algorithm>
#include <utility>

#include "engine/bounded_json.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "game/core/text_format.h"

namespace {
constexpr const char* kDefaultLanguage = "简体中文";
constexpr const char* kRememberedLanguage = "language";  // the member of preferences.json

// Changes ASCII letters only, so the bytes of UTF-8 text stay whole and the result does not depend
// on the C locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A pack's code and own name, from its texts, else its LanguageType.
LanguageChoice ChoiceOf(const Language& pack) {
    const auto code = pack.Lib.find("Language_Code"), name = pack.Lib.find("Language_Name");
    return {code == pack.Lib.end() ? pack.LanguageType : code->second,
            name == pack.Lib.end() ? pack.LanguageType : name->second};
}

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
    // The type is required because AddPack merges packs by it.
    const auto type = json.find("LanguageType");
    if (type == json.end() || !type->is_string()) {
        why = "it has no \"LanguageType\" string";
        return false;
    }
    pack.LanguageType = type->get<std::string>();
    const auto lib = json.find("Lib");
    // A pack without "Lib" is still accepted; it just has no texts of its own.
    if (lib == json.end()) return true;
    if (!lib->is_object()) {
        why = "its \"Lib\" is not an object";
        return false;
    }
    // One bad entry costs only that text, not the whole pack.
    for (const auto& [key, text] : lib->items()) {
        if (text.is_string())
            pack.Lib[key] = text.get<std::string>();
        else
            Debug::LogWarning("Language pack " + asset.name + ": the text of \"" + key + "\" is not a string; skipped");
    }
    return true;
}
}  // namespace

std::string CodeForLocale(const std::string& locale, const std::vector<std::string>& codes) {
    // "en_US.UTF-8@euro" -> "en-us"; its language alone "en".
    std::string wanted = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(wanted.begin(), wanted.end(), '_', '-');
    const std::string language = wanted.substr(0, wanted.find('-'));
    // The full locale is tried against all codes before the bare language. With the codes "pt" and
    // "pt-BR", "pt_BR" gives "pt-BR" although "pt" stands first, and "pt_PT" falls back to "pt". A
    // code with a region never matches another region: "zh_TW" does not find "zh-CN".
    for (const std::string& whole : {wanted, language})
        for (const std::string& code : codes)
            if (!whole.empty() && Lower(code) == whole) return code;
    return {};
}

std::string DecideLanguage(const LanguageSources& sources, const std::vector<std::string>& codes,
                           const std::string& fallback) {
    // These must equal a code exactly, including case. One without a pack is passed over, so an
    // unknown choice still leaves the remembered language its turn.
    for (const std::string* given : {&sources.chosen, &sources.remembered})
        if (std::find(codes.begin(), codes.end(), *given) != codes.end()) return *given;
    // The first locale variable that is set decides, whether a pack has its language or not.
    for (const std::string* locale : {&sources.lcAll, &sources.lcMessages, &sources.lang})
        if (!locale->empty()) {
            // With lcAll "C" and lang "en_US", the result is the fallback: "C" matches no pack,
            // and lang is not asked any more.
            const std::string code = CodeForLocale(*locale, codes);
            return code.empty() ? fallback : code;
        }
    return fallback;
}

Language::Language(std::string type, std::map<std::string, std::string> lib)
    : LanguageType(std::move(type)), Lib(std::move(lib)) {}

LanguageController::LanguageController() : DefaultLanguage(Settings::GetString("language.default", kDefaultLanguage)) {}

// Files with the same LanguageType become one pack. A later file overrides the texts of an earlier
// one key by key, and the pack keeps its first place in the list.
void LanguageController::AddPack(std::vector<Language>& packs, Language pack) {
    for (Language& known : packs) {
        if (known.LanguageType != pack.LanguageType) continue;
        for (auto& [key, text] : pack.Lib) known.Lib[key] = std::move(text);
        return;
    }
    packs.push_back(std::move(pack));
}

std::vector<Language> LanguageController::ReadPacks() {
    std::vector<Language> packs;
    for (const TextAsset& asset : Resources::LoadAllText("Language")) {
        Language pack;
        std::string why;
        if (ReadPack(asset, pack, why))
            AddPack(packs, std::move(pack));
        else
            Debug::LogError("Language pack " + asset.name + " skipped: " + why);
    }
    return packs;
}

void LanguageController::LoadLanguagePack() {
    LanguageLib = ReadPacks();

    // Cleared first, so that a second load keeps nothing of the language before it.
    CurrentLanguage = Language();
    currentCode_.clear();
    choices_.clear();
    ChineseKeys.clear();
    for (const Language& pack : LanguageLib) {
        // Added in the order of LanguageLib, so one index serves both lists; the lookups below
        // rely on that.
        choices_.push_back(ChoiceOf(pack));
        // Tests the built-in name, not the DefaultLanguage setting, because KnownName looks up
        // Chinese texts whatever the default is.
        if (pack.LanguageType == kDefaultLanguage)
            for (const auto& [key, text] : pack.Lib) ChineseKeys.emplace(text, key);  // the first key of a text
    }
    // Set before the early return and before the pack's own units are read, so figures have usable
    // units when either is missing.
    UseFigureUnits(ChineseFigureUnits());
    if (LanguageLib.empty()) {
        Debug::LogError("No language pack in Resources/Language: texts are shown as their keys");
        return;
    }
    auto fallback = std::find_if(LanguageLib.begin(), LanguageLib.end(),
                                 [this](const Language& pack) { return pack.LanguageType == DefaultLanguage; });
    if (fallback == LanguageLib.end()) {
        fallback = LanguageLib.begin();
        Debug::LogError("No language pack named \"" + DefaultLanguage + "\"; using \"" + fallback->LanguageType + "\"");
    }
    std::vector<std::string> codes;
    for (const LanguageChoice& choice : choices_) codes.push_back(choice.code);
    // Works on a copy, so the remembered code is read from the preferences on every load and
    // sources_ keeps only what was handed in.
    LanguageSources sources = sources_;
    sources.remembered = Preferences::GetCode(kRememberedLanguage, "");
    if (!sources.remembered.empty() && std::find(codes.begin(), codes.end(), sources.remembered) == codes.end())
        Debug::LogWarning("The remembered language \"" + sources.remembered + "\" has no pack; it is not used");
    const std::string code = DecideLanguage(sources, codes, choices_[fallback - LanguageLib.begin()].code);
    // The search cannot miss: DecideLanguage returns either one of these codes or the fallback's
    // code, which is among them too.
    const size_t index = std::find(codes.begin(), codes.end(), code) - codes.begin();
    CurrentLanguage = LanguageLib[index];
    currentCode_ = code;

    FigureUnits units;
    std::string why;
    const auto unitsText = CurrentLanguage.Lib.find("Format_FigureUnits");
    const auto limitText = CurrentLanguage.Lib.find("Format_FigureUnitLimit");
    // Both texts are needed; a pack with only one of them keeps the Chinese units.
    if (unitsText != CurrentLanguage.Lib.end() && limitText != CurrentLanguage.Lib.end()) {
        if (ParseFigureUnits(unitsText->second, limitText->second, units, why))
            UseFigureUnits(std::move(units));
        else
            Debug::LogError("The figure units of \"" + CurrentLanguage.LanguageType + "\" do not read (" + why +
                            "); figures use 万 and 亿");
    }
    Debug::Log(GetLocalT("Example"));
}

void LanguageController::SetSystemLocale(std::string lcAll, std::string lcMessages, std::string lang) {
    sources_.lcAll = std::move(lcAll);
    sources_.lcMessages = std::move(lcMessages);
    sources_.lang = std::move(lang);
}

void LanguageController::ChooseForThisRun(const std::string& code) { sources_.chosen = code; }

void LanguageController::Remember(const std::string& code) {
    // A choice for this run outranks the remembered code, so leaving it set would hide the new
    // language at the next load. The texts in use do not change until then.
    sources_.chosen.clear();
    Preferences::SetCode(kRememberedLanguage, code);
    Preferences::Save();
}

// Reads the files again and leaves the loaded language alone, so it can be called before any load.
std::vector<LanguageChoice> LanguageController::KnownLanguages() {
    std::vector<LanguageChoice> known;
    for (const Language& pack : ReadPacks()) known.push_back(ChoiceOf(pack));
    return known;
}

std::string LanguageController::GetLocalT(const std::string& index) {
    // A missing key comes back as itself, which makes the gap visible on screen instead of leaving
    // it blank.
    const auto it = CurrentLanguage.Lib.find(index);
    return it == CurrentLanguage.Lib.end() ? index : it->second;
}

// Goes from the saved Chinese text to its key, then to the current language's text for that key.
// If either step finds nothing, the saved text is returned unchanged.
std::string LanguageController::KnownName(const std::string& saved) {
    const auto key = ChineseKeys.find(saved);
    if (key == ChineseKeys.end()) return saved;
    const auto it = CurrentLanguage.Lib.find(key->second);
    return it == CurrentLanguage.Lib.end() ? saved : it->second;
}

std::string Tr(const std::string& key, const std::vector<std::string>& args) {
    const std::string text = LanguageController::GetLocalT(key);
    // Without arguments the text skips FormatMessage and is returned exactly as the pack has it.
    return args.empty() ? text : FormatMessage(text, args);
}

// Only 1 gives the boyfriend text; every other value, 0 included, gives the girlfriend one.
std::string PartnerKindName(int kind) { return kind == 1 ? Tr("Core_Boyfriend") : Tr("Core_Girlfriend"); }
