// The game scene with helpers to use the study window as a player does, and the nine rows it studies (four
// abilities, five genres) described alike so one table of cases covers both tabs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform.h"
#include "game/core/global_controller.h"
#include "support/game_fixture.h"

struct StudyRowCase {
    std::string name;      // the row's toggle or cell name
    std::string genreKey;  // empty for an ability
    std::string experienceField;
    int PlayerData::*abilityLevel;
    int PlayerData::*experience;
    double PlayerData::*price;
    bool genre() const { return !genreKey.empty(); }
};

inline const std::vector<StudyRowCase>& StudyRows() {
    using P = PlayerData;
    static const std::vector<StudyRowCase> rows = {
        {"MeiShu", "", "Meishu_Current", &P::PlayerMeiShu, &P::Meishu_Current, &P::Meishu_NeedMoney},
        {"JuQing", "", "Juqing_Current", &P::PlayerJuQing, &P::Juqing_Current, &P::JuQing_NeedMoney},
        {"JiQiao", "", "Jiqiao_Current", &P::PlayerJiQiao, &P::Jiqiao_Current, &P::JiQiao_NeedMoney},
        {"YinYue", "", "Yinyue_Current", &P::playerYinYue, &P::Yinyue_Current, &P::YinYue_NeedMoney},
        {"MainTypeSlot_0", "Item_Cosplay_Index", "Juesebanyan_Current", nullptr, &P::Juesebanyan_Current,
         &P::Juesebanyan_NeedMoney},
        {"MainTypeSlot_1", "Item_Shooting_Index", "Shejimaoxian_Current", nullptr, &P::Shejimaoxian_Current,
         &P::Shejimaoxian_NeedMoney},
        {"MainTypeSlot_2", "Item_Action_Index", "Dongzuojiqiao_Current", nullptr, &P::Dongzuojiqiao_Current,
         &P::Dongzuosheji_NeedMoney},
        {"MainTypeSlot_3", "Item_LeisureTime_Index", "Xiuxian_Current", nullptr, &P::Xiuxian_Current,
         &P::Xiuxian_NeedMoney},
        {"MainTypeSlot_4", "Item_Speed_Index", "Jingsu_Current", nullptr, &P::Jingsu_Current, &P::JingSu_NeedMoney},
    };
    return rows;
}

class StudyFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene();
    }

    void OpenStudy() { Press("StudyOpenButton.OpenStudyPanelShow"); }
    void CloseStudy() { Click("StudyPanel/Panel/Close"); }
    void AbilityTab() { Click("NengLiTab"); }
    void GenreTab() { Click("MainTypeTab"); }

    // Opens the window on the row's tab with the row selected.
    void Select(const StudyRowCase& row) {
        OpenStudy();
        if (!row.genre()) AbilityTab();
        Click(row.name);
    }
    void Study(const StudyRowCase& row) { Press(row.genre() ? "StudyLevel.LevelButton" : "StudyLevel.NengLiLevel"); }
    // A video watched to the end: its reward comes on a later frame.
    void Video(const StudyRowCase& row) {
        Press(row.genre() ? "StudyLevel.Guanggao_LevelButton" : "StudyLevel.Nengli_click");
        Frames(2);
    }

    // A widget of the detail card beside the row's list.
    static std::string Detail(const StudyRowCase& row, const std::string& child) {
        return std::string(row.genre() ? "MainTypeMianBan" : "NengLiMianBan") + "/Detail/" + child;
    }

    int& Level(const StudyRowCase& row) {
        if (!row.genre()) return Data().*(row.abilityLevel);
        return *Data().MainTypeInformation->find(row.genreKey);
    }
    int& Experience(const StudyRowCase& row) { return Data().*(row.experience); }
    double& Price(const StudyRowCase& row) { return Data().*(row.price); }

    // The draw the next study attempt will make: the random source is seeded so that it comes next.
    static int NextDraw(uint64_t seed) {
        Random::Seed(seed);
        const int draw = Random::Range(5, 25);
        Random::Seed(seed);
        return draw;
    }
    // Seeds the source so that the next attempt draws `draw` (5..24).
    static void MakeNextDraw(int draw) {
        for (uint64_t seed = 1;; ++seed)
            if (NextDraw(seed) == draw) return;
    }

    bool MoneyPromptShown() const { return IsActive("MoneyIsNot_tishikuang"); }
    bool StaminaPromptShown() const { return IsActive("TiliPanel"); }

    // The save file as JSON (empty when there is none yet).
    nlohmann::json SavedRecord() const {
        const std::string text = ReadSave();
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text, nullptr, false);
    }
    void ForgetSave() { std::filesystem::remove(SavePath()); }
    // A field of the save file, or null.
    nlohmann::json Saved(const std::string& field) const {
        const nlohmann::json record = SavedRecord();
        return record.contains(field) ? record[field] : nlohmann::json();
    }
    nlohmann::json SavedLevel(const StudyRowCase& row) const {
        const nlohmann::json record = SavedRecord();
        if (!row.genre()) return Saved(FieldName(row.abilityLevel));
        return record.contains("MainTypeInformation") ? record["MainTypeInformation"][row.genreKey] : nlohmann::json();
    }
    static std::string FieldName(int PlayerData::*field) {
        using P = PlayerData;
        if (field == &P::PlayerMeiShu) return "PlayerMeiShu";
        if (field == &P::PlayerJuQing) return "PlayerJuQing";
        if (field == &P::PlayerJiQiao) return "PlayerJiQiao";
        return "playerYinYue";
    }
};
