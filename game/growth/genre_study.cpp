/*
 * Builds the genre cells from the record's mastery map and keeps the selection in the record. Init
 * must run first, since RefreshUI skips keys whose definition is not loaded. RefreshUI remakes the
 * cells and recomputes prices; ReshUi then writes money, stamina, prices and pictures. A click on
 * a cell stores its number and key in the record, and ShowSelectedGenre draws the bar, the number
 * and the detail card from that key. StudyInformation makes a separate row of cells straight from
 * the definitions.
 */
#include "game/growth/genre_study.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/stamina_bar.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/growth/growth_rules.h"
#include "game/growth/study_detail.h"

namespace {
constexpr float kCellGap = 8;

std::string PathSetting(const char* field, const char* fallback) {
    return Settings::GetString(std::string("study.") + field, fallback);
}

// Gives nullptr both for a missing child and for a child without a Text.
Text* TextAt(GameObject* cell, const char* path) {
    GameObject* o = cell->Find(path);
    return o ? o->GetComponent<Text>() : nullptr;
}

// Switches a cell's toggle on; a cell already on is selected again all the same.
void Select(GameObject* cell) {
    if (!cell) return;
    auto* toggle = cell->GetComponent<Toggle>();
    auto* button = cell->GetComponent<StudyInformationButton>();
    // Both branches aim at Click: a toggle switched on reaches it through OnToggle, while one
    // already on has no change to report and is clicked directly.
    if (toggle && !toggle->isOn())
        toggle->SetIsOn(true);
    else if (button)
        button->Click();
}
}  // namespace

StudyMainTypeController::StudyMainTypeController()
    : path_juesebanyan(PathSetting("path_juesebanyan", "SuCai2/cosplay")),
      path_sheji(PathSetting("path_sheji", "SuCai2/射击")),
      path_dongzuo(PathSetting("path_dongzuo", "SuCai2/拳击 新的")),
      path_jingsu(PathSetting("path_jingsu", "SuCai2/戴墨镜赛车版")),
      path_xiuxian(PathSetting("path_xiuxian", "SuCai2/休闲")) {}

void StudyMainTypeController::Init() {
    // Cleared first so that a repeated Init does not double the lists in MainTypeLib.
    MainTypeLib.clear();
    MainTypeIndexLib.clear();
    for (const MainType& def : LoadMainTypeDefinitions()) {
        // Of two definitions with the same key the later one wins here, while the list by type
        // keeps both.
        MainTypeIndexLib[def.Index] = def;
        MainTypeLib[def.Type].push_back(def);
    }
}

// The pointer leads into MainTypeIndexLib and is valid only until Init fills the map again.
const MainType* StudyMainTypeController::GetMainTypeIndex(const std::string& index) const {
    auto it = MainTypeIndexLib.find(index);
    return it == MainTypeIndexLib.end() ? nullptr : &it->second;
}

void StudyMainTypeController::RefreshUI() {
    data = CurrentRecord();
    if (!data || !SlotTransform) return;
    // The old cells go before the checks for a mastery map and a template, so a record without
    // mastery shows an empty list and not the cells of the previous one.
    for (GameObject* cell : MainTypeList) Destroy(cell);
    MainTypeList.clear();
    if (!data->MainTypeInformation || !MainTypeSlot) return;
    // The highlight is restored by key and without notifying, so that rebuilding the list does not
    // run Click in the middle of the loop.
    const std::string selected = data->MainTypeLevelName.value_or("");
    for (const auto& [key, level] : *data->MainTypeInformation) {
        const MainType* def = GetMainTypeIndex(key);
        if (!def) {
            Debug::LogWarning("the mastery of \"" + key + "\" is kept but not shown: no genre has that key");
            continue;
        }
        // Counts the cells made, not the map entries, so a skipped key leaves no gap. With a
        // template 100 high, the third cell stands at 2 x 108 = 216.
        const auto position = static_cast<float>(MainTypeList.size());
        GameObject* cell = Instantiate(*MainTypeSlot, SlotTransform);
        cell->name = "MainTypeSlot_" + std::to_string(MainTypeList.size());
        cell->rect.y = position * (MainTypeSlot->rect.h + kCellGap);
        SetText(TextAt(cell, "Image/StudyName"), LanguageController::GetLocalT(def->Index));
        SetText(TextAt(cell, "Image/Level"), std::to_string(level));
        ShowMaxTag(cell, level);
        // A paid attempt charges this stored price, so a changed level needs a RefreshUI before
        // the next attempt. Level 3 sets 30000; a level outside 1..10 leaves the price alone.
        if (const GenreRow* g = GenreRowOf(def->Index); g && level >= 1 && level <= kMaxStudyLevel)
            data->*(g->price) = GenreStudyPrice(level);
        if (auto* button = cell->GetComponent<StudyInformationButton>()) {
            // Click copies both values into the record, and Toggle_shuaxin_num uses Num to find
            // the cell again after a rebuild.
            button->Num = def->Priority;
            button->MainTypeNames = def->Index;
        }
        // Cells are made anew after every step; the selected genre's cell keeps its highlight.
        if (auto* toggle = cell->GetComponent<Toggle>(); toggle && key == selected) toggle->SetIsOnWithoutNotify(true);
        MainTypeList.push_back(cell);
    }
}

// Run this after RefreshUI: new cells get their price and picture only here. It leaves the levels
// and prices in the record unchanged.
void StudyMainTypeController::ReshUi() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    SetText(PlayerMoney, PlainFigure(d.Money));
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
    With<TiLiTiao>([&](auto& bar) {
        bar.UpdataBar(static_cast<float>(d.PlayerTiLi_Current), d.PlayerTiLi_Max);
        bar.Tili();
    });
    ShowSelectedGenre();
    // Each cell shows the price and the picture of its own genre.
    for (GameObject* cell : MainTypeList) {
        auto* button = cell->GetComponent<StudyInformationButton>();
        const GenreRow* g = button ? GenreRowOf(button->MainTypeNames) : nullptr;
        if (!g) continue;
        SetText(TextAt(cell, "TiLiImage/Meishu_Money_Xiaohao"), PlainFigure(d.*(g->price)));
        if (GameObject* picture = cell->FindChild("StudyImage"))
            if (auto* image = picture->GetComponent<Image>()) {
                // The row points to one of the path fields, so a path changed in the settings
                // reaches the cells. Without a sprite the image takes the neutral colour.
                image->sprite = Resources::LoadSprite(this->*(g->picture));
                image->color = image->sprite ? Colors::White : ui::palette::Neutral;
            }
    }
}

void StudyMainTypeController::ShowSelectedGenre() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    const std::string key = d.MainTypeLevelName.value_or("");
    const GenreRow* g = GenreRowOf(key);
    // A key without a genre row leaves the bar, the number and the card as they were.
    if (!g) return;
    With<JingYanTiao>([&](auto& bars) {
        bars.UpdataBar(static_cast<float>(d.*(g->experience)), d.*(g->experiencePerLevel));
        (bars.*(g->numberText))();
    });
    const int* level = d.MainTypeInformation ? d.MainTypeInformation->find(key) : nullptr;
    // A genre not yet in the map is shown at level 1, the level at which EnterFirstGenres enters
    // it.
    if (selection) selection->Show(LanguageController::GetLocalT(key), this->*(g->picture), level ? *level : 1);
}

void StudyMainTypeController::Toggle_shuaxin() {
    // The first cell in map order, which need not be the genre with the lowest Priority.
    if (!MainTypeList.empty()) Select(MainTypeList.front());
}

// Matches the stored Num and not the position in the list, as the cells follow the order of the
// map. When no cell has the number, the selection stays.
void StudyMainTypeController::Toggle_shuaxin_num(int num) {
    for (GameObject* cell : MainTypeList)
        if (auto* button = cell->GetComponent<StudyInformationButton>(); button && button->Num == num) {
            Select(cell);
            return;
        }
}

void StudyInformationButton::Click() {
    data = CurrentRecord();
    if (!data) return;
    // Number and key must change together: the number brings back the cell after a rebuild, the
    // key decides which genre is studied and shown. Both are set before ShowSelectedGenre reads
    // the key.
    data->Study_Level_linggan_num = Num;
    data->MainTypeLevelName = MainTypeNames;
    With<StudyMainTypeController>([](auto& c) { c.ShowSelectedGenre(); });
}

void StudyInformationButton::OnToggle(bool on) {
    // Switching off is ignored; otherwise a cell losing its highlight would select its own genre
    // again.
    if (on) Click();
}

void StudyInformation::LoadAllStudyButton() {
    data = CurrentRecord();
    StudyButtonList = LoadMainTypeDefinitions();  // sorted by Priority
    StudyGo();
}

void StudyInformation::StudyGo() {
    // Removing the cells of the last run lets StudyGo be repeated. Without a parent or a template
    // the list stays empty.
    for (GameObject* cell : cells_) Destroy(cell);
    cells_.clear();
    if (!Root || !StudyCell) return;
    for (const MainType& def : StudyButtonList) {
        GameObject* cell = Instantiate(*StudyCell, Root);
        cell->name = "StudyCell_" + std::to_string(cells_.size());
        cell->rect.x = static_cast<float>(cells_.size()) * (StudyCell->rect.w + kCellGap);
        const std::string name = LanguageController::GetLocalT(def.Index);
        SetText(TextAt(cell, "Image/StudyName"), name);
        SetText(TextAt(cell, "Image/Level"), name);
        cells_.push_back(cell);
    }
}
