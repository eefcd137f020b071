// Every text key the game's code and its definition assets use has a text in the Simplified Chinese packs.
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

// key -> where it is used (the first place found)
using Uses = std::map<std::string, std::string>;

// Keys looked up with a literal, and message keys handed to a helper that looks them up ("MSG_...").
void ScanCode(Uses& uses) {
    const std::regex lookup(R"re(\b(?:GetLocalT|Tr)\(\s*"([^"\\]+)"\s*[,)])re");
    const std::regex messageKey(R"re("((?:MSG|Unit)_[A-Za-z0-9_]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(kRepo / "game")) {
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

TEST(LanguageKeys, EveryUsedKeyHasASimplifiedChineseText) {
    Uses uses;
    ScanCode(uses);
    ScanAssets(uses);
    ASSERT_TRUE(uses.count("MSG_SaveComplete")) << "the code scan found nothing: is the repository at " << kRepo << "?";

    const fs::path shippedRoot = Resources::Root();
    Resources::SetRoot(kRepo / "assets");
    LanguageController controller;
    controller.DefaultLanguage = "简体中文";
    controller.LoadLanguagePack();
    Resources::SetRoot(shippedRoot);

    std::string missing;
    for (const auto& [key, where] : uses)
        if (LanguageController::GetLocalT(key) == key) missing += "\n  " + key + "  (used in " + where + ")";
    EXPECT_TRUE(missing.empty()) << "keys without a text in the 简体中文 packs of assets/Resources/Language:"
                                 << missing;
}
}  // namespace
