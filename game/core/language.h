// Language packs and text lookup. Every text asset of Resources/Language is one pack
// {"LanguageType": "简体中文", "Lib": {"key": "text"}}; packs of the same language are merged, so each feature
// ships its own pack file with the keys it uses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/registry.h"

class Language {
public:
    std::string LanguageType;
    std::map<std::string, std::string> Lib;

    Language() = default;
    Language(std::string type, std::map<std::string, std::string> lib);
};

class LanguageController : public Singleton<LanguageController> {
public:
    SOLODEV_CLASS_NAME(LanguageController)

    // The language chosen at start-up (setting "language.default").
    std::string DefaultLanguage;

    LanguageController();

    // Loads every pack, merges packs of the same language and makes the default language current.
    void LoadLanguagePack();
    // The current pack's text for the key, or the key itself when the pack has none.
    static std::string GetLocalT(const std::string& index);
    // A text as a save keeps it: a name the game ships (a genre, a theme, an article, written in Chinese in the
    // Simplified Chinese pack) in the current language; anything else, such as the player's own words, as saved.
    static std::string KnownName(const std::string& saved);

private:
    std::vector<Language> LanguageLib;  // one pack per language, in the order the loader returned them
    static inline Language CurrentLanguage;
    static inline std::map<std::string, std::string> ChineseKeys;  // text of the Simplified Chinese packs -> key

    void AddPack(Language pack);
};

// The current pack's text for the key with {0}, {1}, ... filled in from the arguments: the way a panel, a notice
// or a log line gets its words.
std::string Tr(const std::string& key, const std::vector<std::string>& args = {});
