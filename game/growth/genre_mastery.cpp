/*
 * Raises genre levels in the record's mastery map, either by a paid study attempt or by a video
 * reward. A paid attempt tests level, money and stamina in that order, takes its price, adds
 * random experience and turns enough of it into a level. The video path only requests the video;
 * its callback looks up the record and the level again when it runs. Both end by redrawing the
 * genre list, which also recomputes the prices from the levels.
 */
#include "game/growth/genre_mastery.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/player_data.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/core/shortfall_prompts.h"
#include "game/growth/genre_study.h"
#include "game/growth/growth_rules.h"
#include "game/growth/study_detail.h"

namespace {
constexpr const char* kGenreKeys[] = {"Item_Cosplay_Index", "Item_Shooting_Index", "Item_Action_Index",
                                      "Item_LeisureTime_Index", "Item_Speed_Index"};

// The video's reward. It runs on a later frame, perhaps after a scene change, so it takes the record of the
// game running then; it raises the genre it was made for, whatever is selected by then.
void GenreVideoReward(const std::string& index, int amount) {
    PlayerData* d = CurrentRecord();
    if (!d || !d->MainTypeInformation) return;
    int* level = d->MainTypeInformation->find(index);
    if (!level || *level >= kMaxStudyLevel) return;  // studied to the top while the video played
    *level = std::min(*level + amount, kMaxStudyLevel);
    // RefreshUI has to come first: it remakes the cells and sets the prices that ReshUi then
    // writes into them.
    With<StudyMainTypeController>([](auto& study) {
        study.RefreshUI();
        study.ReshUi();
    });
    StudyNotice::ReportVideoLevel(LanguageController::GetLocalT(index), *level);
    SaveUnlessDeveloping(*d);
}
}  // namespace

void LevelMainTypeInformation(PlayerData& d, const std::string& index, int amount) {
    if (!d.MainTypeInformation) d.MainTypeInformation.emplace();
    // Points into the map, so adding to *level changes the record itself. A missing key is entered
    // free of charge, and a key without a genre row stays as it is.
    int* level = d.MainTypeInformation->find(index);
    const GenreRow* g = GenreRowOf(index);
    if (!level) {
        (*d.MainTypeInformation)[index] = amount;
    } else if (g) {
        if (*level >= kMaxStudyLevel) {
            Debug::Log("技能满级了");
        } else if (d.Money < d.*(g->price)) {
            With<MoneyIsNot>([](auto& prompt) { prompt.MoneyTishikuang(); });
        } else if (d.PlayerTiLi_Current < kStudyStamina) {
            With<MoneyIsNot>([](auto& prompt) { prompt.TiliYesNo(); });
        } else {
            d.*(g->experience) += Random::Range(5, 25);
            d.PlayerTiLi_Current -= kStudyStamina;
            // The payment and the ledger entry both read the price of the old level; RefreshUI at
            // the end sets the next one.
            d.Money -= d.*(g->price);
            RecordMoney(d, MoneyCategory::Study, -(d.*(g->price)));
            if (d.*(g->experience) >= 100) {
                // The surplus is kept: with 100 per level, 90 plus a gain of 15 makes 105 and
                // leaves 5.
                d.*(g->experience) -= d.*(g->experiencePerLevel);
                *level += amount;
            }
        }
    }
    With<StudyMainTypeController>([](auto& study) { study.RefreshUI(); });
}

void EnterFirstGenres(PlayerData& d) {
    // Without this guard a second call would find the keys present and run a paid attempt for
    // each.
    if (d.FirstStudy) return;
    for (const char* key : kGenreKeys) LevelMainTypeInformation(d, key, 1);
    d.FirstStudy = true;
}

void Guagngao_LevelMainTypeInformation(PlayerData& d, const std::string& index, int amount) {
    const int* level = d.MainTypeInformation ? d.MainTypeInformation->find(index) : nullptr;
    // The callback copies index and amount, because the caller's string may be gone when the video
    // ends.
    if (level && GenreRowOf(index) && *level < kMaxStudyLevel)
        PlayRewardedVideo([index, amount] { GenreVideoReward(index, amount); });
    With<StudyMainTypeController>([](auto& study) {
        study.ReshUi();
        study.RefreshUI();
    });
}
