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

// A language the packs offer: its code ("zh-CN", "en", the pack's "Language_Code") and its own name ("简体中文",
// "English", the pack's "Language_Name"), which is how a picker shows it whatever the current language.
struct LanguageChoice {
    std::string code, name;
    bool operator==(const LanguageChoice&) const = default;
};

// Where the language comes from, strongest first: a choice made for this run (--lang, a script's lang), the one
// the player chose and the preferences remember, and the system's locale variables.
struct LanguageSources {
    std::string chosen, remembered;
    std::string lcAll, lcMessages, lang;  // LC_ALL, LC_MESSAGES, LANG
};

// The code of the language to use among `codes`: the first of chosen, remembered and the system's locale that
// names one of them, else `fallback`. The system's locale is the first set of LC_ALL, LC_MESSAGES and LANG (the
// order POSIX gives them); a locale such as "en_US.UTF-8" names "en-US" or else "en", and "C", "POSIX" or a
// language without a pack name none.
std::string DecideLanguage(const LanguageSources& sources, const std::vector<std::string>& codes,
                           const std::string& fallback);
// The code among `codes` a locale or a code names: itself ("zh-CN", "zh_CN.UTF-8" -> "zh-CN"), else its language
// alone ("en_US" -> "en"); case does not matter. Empty when none.
std::string CodeForLocale(const std::string& locale, const std::vector<std::string>& codes);

class LanguageController : public Singleton<LanguageController> {
public:
    SOLODEV_CLASS_NAME(LanguageController)

    // The language used when neither a choice nor the system names one with a pack (setting "language.default",
    // a pack's LanguageType).
    std::string DefaultLanguage;

    LanguageController();

    // Loads every pack, merges packs of the same language and makes current the language DecideLanguage picks.
    void LoadLanguagePack();

    // The system's locale variables, read at start-up (an empty set: tests, which then play in the default).
    static void SetSystemLocale(std::string lcAll, std::string lcMessages, std::string lang);
    // The language for this run only (--lang, a script): the next load of the packs uses it. Empty: none.
    static void ChooseForThisRun(const std::string& code);
    // The player's choice: kept in the preferences (and used from the next load of the packs on).
    static void Remember(const std::string& code);
    // The languages of the packs in Resources/Language, read from the files (the packs in use stay as they are).
    static std::vector<LanguageChoice> KnownLanguages();
    // The languages of the packs loaded last, in the order the loader returned them, and the current one's code.
    static const std::vector<LanguageChoice>& Languages() { return choices_; }
    static const std::string& CurrentCode() { return currentCode_; }

    // The current pack's text for the key, or the key itself when the pack has none.
    static std::string GetLocalT(const std::string& index);
    // A text as a save keeps it: a name the game ships (a genre, a theme, an article, written in Chinese in the
    // Simplified Chinese pack) in the current language; anything else, such as the player's own words, as saved.
    static std::string KnownName(const std::string& saved);

private:
    std::vector<Language> LanguageLib;  // one pack per language, in the order the loader returned them
    static inline Language CurrentLanguage;
    static inline std::map<std::string, std::string> ChineseKeys;  // text of the Simplified Chinese packs -> key
    static inline std::vector<LanguageChoice> choices_;
    static inline std::string currentCode_;
    static inline LanguageSources sources_;  // without the remembered choice, read from the preferences at each load

    // Every pack of Resources/Language, packs of one language merged.
    static std::vector<Language> ReadPacks();
    static void AddPack(std::vector<Language>& packs, Language pack);
};

// The current pack's text for the key with {0}, {1}, ... filled in from the arguments: the way a panel, a notice
// or a log line gets its words.
std::string Tr(const std::string& key, const std::vector<std::string>& args = {});

// The partner's kind (QingLvNum) as the texts name it, in the current language: a girlfriend for kind 0, a
// boyfriend for kind 1.
std::string PartnerKindName(int kind);
