// Every text key the game's code, the app and the definition assets use has a text in every language of the packs,
// and the languages have the same keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "game/core/language.h"
#include "support/files.h"

namespace {
namespace fs = std::filesystem;

const fs::path kRepo = fs::path(SOLODEV_TEST_DIR).parent_path();
const fs::path kPacks = kRepo / "assets" / "Resources" / "Language";

// key -> where it is used (the first place found)
using Uses = std::map<std::string, std::string>;

// Keys looked up with a literal, and message keys handed to a helper that looks them up ("MSG_...").
void ScanCode(Uses& uses) {
    const std::regex lookup(R"re(\b(?:GetLocalT|Tr)\(\s*"([^"\\]+)"\s*[,)])re");
    const std::regex messageKey(R"re("((?:MSG|Unit)_[A-Za-z0-9_]+)")re");
    for (const char* folder : {"game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(kRepo / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string code = ReadFile(entry.path());
            const std::string where = fs::relative(entry.path(), kRepo).string();
            for (const std::regex* pattern : {&lookup, &messageKey})
                for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end; ++it)
                    uses.emplace((*it)[1].str(), where);
        }
}

void CollectIndexMembers(const nlohmann::json& json, const std::string& where, Uses& uses) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const bool textKey = key == "Index" || key == "index" || key == "DescribeIndex";
            if (textKey && value.is_string()) uses.emplace(value.get<std::string>(), where);
            CollectIndexMembers(value, where, uses);
        }
    } else if (json.is_array()) {
        for (const auto& value : json) CollectIndexMembers(value, where, uses);
    }
}

// Every name and description key ("Index", "index", "DescribeIndex") of the genre, theme, item, achievement and
// tab definitions names a text.
void ScanAssets(Uses& uses) {
    for (const char* folder : {"TypeMatching", "SecondType", "Item", "Achievements", "Tab"}) {
        const fs::path dir = kRepo / "assets" / "Resources" / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string where = fs::relative(entry.path(), kRepo).string();
            const auto json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << where << " is not valid JSON";
            CollectIndexMembers(json, where, uses);
        }
    }
}

Uses UsedKeys() {
    Uses uses;
    ScanCode(uses);
    ScanAssets(uses);
    // The keys every pack names its language and its figures with.
    for (const char* key : {"Language_Code", "Language_Name", "Format_FigureUnits", "Format_FigureUnitLimit"})
        uses.emplace(key, "game/core/language.cpp");
    return uses;
}

// The used keys without a text in the shipped language of that code, one line each.
std::string MissingKeys(const Uses& uses, const std::string& code) {
    const fs::path shippedRoot = Resources::Root();
    Resources::SetRoot(kRepo / "assets");
    LanguageController::ChooseForThisRun(code);
    LanguageController().LoadLanguagePack();
    std::string missing;
    if (LanguageController::CurrentCode() != code) missing = "\n  (no pack of the language " + code + ")";
    for (const auto& [key, where] : uses)
        if (LanguageController::GetLocalT(key) == key) missing += "\n  " + key + "  (used in " + where + ")";
    LanguageController::ChooseForThisRun("");
    Resources::SetRoot(shippedRoot);
    return missing;
}

TEST(LanguageKeys, EveryUsedKeyHasASimplifiedChineseText) {
    const Uses uses = UsedKeys();
    ASSERT_TRUE(uses.count("MSG_SaveComplete")) << "the code scan found nothing: is the repository at " << kRepo << "?";
    const std::string missing = MissingKeys(uses, "zh-CN");
    EXPECT_TRUE(missing.empty()) << "keys without a text in the 简体中文 (zh-CN) packs of " << kPacks << ":" << missing;
}

// The same for every language the packs have.
TEST(LanguageKeys, EveryUsedKeyHasATextInEveryLanguage) {
    const Uses uses = UsedKeys();
    const fs::path shippedRoot = Resources::Root();
    Resources::SetRoot(kRepo / "assets");
    const std::vector<LanguageChoice> languages = LanguageController::KnownLanguages();
    Resources::SetRoot(shippedRoot);
    ASSERT_GE(languages.size(), 2u);
    for (const LanguageChoice& language : languages) {
        const std::string missing = MissingKeys(uses, language.code);
        EXPECT_TRUE(missing.empty()) << "keys without a text in the " << language.name << " (" << language.code
                                     << ") packs of " << kPacks << ":" << missing;
    }
}

// Each language's packs hold the same keys as the Simplified Chinese ones: a key of one that the other lacks is
// named with the file it is in.
TEST(LanguageKeys, EveryLanguageHasTheKeysOfTheOthers) {
    std::map<std::string, std::map<std::string, std::string>> keys;  // language -> key -> file
    for (const auto& entry : fs::directory_iterator(kPacks)) {
        if (entry.path().extension() != ".json") continue;
        const auto json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        ASSERT_TRUE(json.is_object() && json.contains("LanguageType") && json.contains("Lib"))
            << entry.path() << " is not a pack";
        for (const auto& [key, text] : json["Lib"].items())
            keys[json["LanguageType"].get<std::string>()].emplace(key, entry.path().filename().string());
    }
    ASSERT_TRUE(keys.count("简体中文"));
    ASSERT_GE(keys.size(), 2u);
    const auto& chinese = keys["简体中文"];
    for (const auto& [language, theirs] : keys) {
        if (language == "简体中文") continue;
        std::string lacking, extra;
        for (const auto& [key, file] : chinese)
            if (!theirs.count(key)) lacking += "\n  " + key + "  (in " + file + ")";
        for (const auto& [key, file] : theirs)
            if (!chinese.count(key)) extra += "\n  " + key + "  (in " + file + ")";
        EXPECT_TRUE(lacking.empty()) << language << " lacks keys of 简体中文:" << lacking;
        EXPECT_TRUE(extra.empty()) << "简体中文 lacks keys of " << language << ":" << extra;
    }
}
}  // namespace
