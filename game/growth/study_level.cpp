/*
 * Carries out the presses on the study buttons, paid or by video, for the selected ability or
 * genre. A paid press copies level and experience, runs the attempt and hands both states to
 * StudyNotice, which works out what happened. A video press only requests the video, and the level
 * rises in a callback. Once a record is found, the tab is redrawn even if nothing was studied.
 */
#include "game/growth/study_level.h"
#include "game/core/save_controller.h"

#include <optional>
#include <string>

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/rewarded_video.h"
#include "game/growth/ability_study.h"
#include "game/growth/genre_mastery.h"
#include "game/growth/genre_study.h"
#include "game/growth/growth_rules.h"
#include "game/growth/study_detail.h"

namespace {
int SelectedAbility() {
    // Without an ability tab this gives 0, so the press counts for the first ability.
    return With<NengLiShengJi>([](auto& tab) { return tab.DangqianxuanzhongNum; }, 0);
}

void RefreshAbilityTab() {
    With<NengLiShengJi>([](auto& tab) { tab.NengLiMianBanShow(); });
}

int GenreLevel(const PlayerData& d, const std::string& key) {
    const int* level = d.MainTypeInformation ? d.MainTypeInformation->find(key) : nullptr;
    // 0 means not yet entered, which LevelButton tells apart from the levels from 1 up.
    return level ? *level : 0;
}

// The selected genre's key when a genre has it; a press before any selection, or on a key no genre has,
// studies nothing.
std::optional<std::string> StudiedGenre(const PlayerData& d) {
    const std::string key = d.MainTypeLevelName.value_or("");
    // Looks in the definitions loaded by Init; before that, or without the controller, no genre is
    // known and the press does nothing.
    const bool known =
        With<StudyMainTypeController>([&key](auto& list) { return list.GetMainTypeIndex(key) != nullptr; }, false);
    if (!known) return std::nullopt;
    return key;
}
}  // namespace

void StudyLevel::NengLiLevel() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    if (const AbilityRow* a = AbilityAt(SelectedAbility())) {
        const std::string name = LanguageController::GetLocalT(a->nameKey);
        // Copied by value before the attempt changes the record, since ReportStudy compares old
        // and new.
        const int level = d.*(a->level), experience = d.*(a->experience);
        if (level < kMaxStudyLevel) {
            a->study(d);
            With<JingYanTiao>([&](auto& bars) {
                bars.UpdataBar_Study(static_cast<float>(d.*(a->experience)), d.*(a->experiencePerLevel));
                (bars.*(a->numberText))();
            });
            StudyNotice::ReportStudy(name, level, experience, d.*(a->level), d.*(a->experience),
                                     d.*(a->experiencePerLevel));
        } else {
            StudyNotice::ReportMaxLevel(name);
        }
    }
    RefreshAbilityTab();
}

void StudyLevel::Nengli_click() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    const int index = SelectedAbility();
    if (const AbilityRow* a = AbilityAt(index)) {
        // The callback carries just the index; the record and the row are looked up when the
        // reward arrives.
        if (d.*(a->level) < kMaxStudyLevel)
            PlayRewardedVideo([index] { AbilityVideoReward(index); });
        else
            StudyNotice::ReportMaxLevel(LanguageController::GetLocalT(a->nameKey));
    }
    RefreshAbilityTab();
    // Covers the state at the press; AbilityVideoReward saves again after raising the level.
    SaveUnlessDeveloping(d);
}

void StudyLevel::AbilityVideoReward(int index) {
    PlayerData* d = CurrentRecord();
    const AbilityRow* a = AbilityAt(index);
    if (!d || !a || d->*(a->level) >= kMaxStudyLevel) return;  // studied to the top while the video played
    // Experience is left as it is. The price must follow the level before the tab is redrawn:
    // going from 1 to 2 sets 40000.
    d->*(a->level) += 1;
    d->*(a->price) = AbilityStudyPrice(d->*(a->level));
    RefreshAbilityTab();
    StudyNotice::ReportVideoLevel(LanguageController::GetLocalT(a->nameKey), d->*(a->level));
    SaveUnlessDeveloping(*d);
}

void StudyLevel::LevelButton() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    if (const auto key = StudiedGenre(d)) {
        const GenreRow* g = GenreRowOf(*key);
        // A genre can be defined without having a row; its experience then counts as 0 and
        // ReportStudy is skipped.
        const int level = GenreLevel(d, *key), experience = g ? d.*(g->experience) : 0;
        LevelMainTypeInformation(d, *key, 1);
        const std::string name = LanguageController::GetLocalT(*key);
        // Tests the level from before the attempt: the press that reaches 10 is reported as a
        // level gained, and the next one as the maximum. A genre entered by this press, at level 0
        // before, gets no report.
        if (level >= kMaxStudyLevel)
            StudyNotice::ReportMaxLevel(name);
        else if (g && level >= 1)
            StudyNotice::ReportStudy(name, level, experience, GenreLevel(d, *key), d.*(g->experience),
                                     d.*(g->experiencePerLevel));
    }
    With<StudyMainTypeController>([&](auto& list) {
        // The attempt has remade the cells through RefreshUI, so their prices and pictures are
        // filled in again before the last clicked cell is selected by its number.
        list.ReshUi();
        list.Toggle_shuaxin_num(d.Study_Level_linggan_num);
    });
    SaveUnlessDeveloping(d);  // what was paid for is on disk at once
}

void StudyLevel::Guanggao_LevelButton() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    if (const auto key = StudiedGenre(d)) {
        if (GenreLevel(d, *key) >= kMaxStudyLevel) StudyNotice::ReportMaxLevel(LanguageController::GetLocalT(*key));
        // Also called at the top level: it checks the level itself and requests no video at 10,
        // but still redraws the list.
        Guagngao_LevelMainTypeInformation(d, *key, 1);
    }
    With<StudyMainTypeController>([&](auto& list) {
        // Needed after the call above, which ends with RefreshUI and so leaves new cells to fill.
        // There is no save here; GenreVideoReward saves once it has raised the level.
        list.ReshUi();
        list.Toggle_shuaxin_num(d.Study_Level_linggan_num);
    });
}
