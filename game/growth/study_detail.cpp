/*
 * Shows the selected row on its card and tells the player what a study step did. The card is drawn
 * from the level it is given and changes nothing in the record. The reports work from values taken
 * before and after an attempt, so the caller must copy the earlier ones first. A gained level also
 * goes to the message log and an event notice, even when there is no line to write in.
 */
#include "game/growth/study_detail.h"

#include "engine/resources.h"
#include "engine/sound.h"
#include "game/core/controller_call.h"
#include "game/core/event_notices.h"
#include "game/core/game_sounds.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/growth/growth_rules.h"

namespace {
void Look(Button* button, Color color, const std::string& label, bool top) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<Image>()) image->color = color;
    SetText(ui::LabelOf(button), label);
    ui::SetUnavailable(button, top, Tr("Study_MaxedTip"));
}

std::string Said(const char* key, const std::vector<std::string>& args) {
    return FormatMessage(LanguageController::GetLocalT(key), args);
}

// A level gained: a marked line of the log and a notice, since the window may have been left meanwhile.
void AnnounceLevel(const std::string& text) {
    With<MSGcontroller>([&](auto& log) { log.AddMsg(text, LogKind::Important); });
    // A press on the notice leads to the study line's open button; without a StudyNotice, nullptr
    // is passed instead.
    ShowEventNotice("Icons/study", text,
                    PressOf(With<StudyNotice>([](auto& notice) { return notice.openButton; }, nullptr)));
}
}  // namespace

void StudySelection::Show(const std::string& rowName, const std::string& picturePath, int rowLevel) {
    // Tested with >= so that a level above the maximum also counts as maxed.
    const bool top = rowLevel >= kMaxStudyLevel;
    if (picture) {
        picture->sprite = Resources::LoadSprite(picturePath);
        picture->color = picture->sprite ? Colors::White : ui::palette::Neutral;
    }
    SetText(name, rowName);
    SetText(level, Tr("Study_LevelOf", {std::to_string(rowLevel), std::to_string(kMaxStudyLevel)}));
    SetActive(maxBadge, top);
    // Colour, label and availability are set in both cases, so a card that last showed a maxed row
    // recovers with the next one. The labels below the top come from the fields, which must be
    // filled before Show.
    Look(study, top ? ui::palette::Disabled : ui::palette::Accent, top ? Tr("Study_Maxed") : studyLabel, top);
    Look(video, top ? ui::palette::Disabled : ui::palette::Secondary, top ? Tr("Study_Maxed") : videoLabel, top);
}

void ShowMaxTag(GameObject* row, int level) {
    if (row) SetActive(row->Find("Image/MaxTag"), level >= kMaxStudyLevel);
}

void StudyNotice::Show(const std::string& text) {
    SetText(line, text);
    SetActive(gameObject(), true);
}

void StudyNotice::ReportStudy(const std::string& rowName, int levelBefore, int experienceBefore, int levelAfter,
                              int experienceAfter, int experiencePerLevel) {
    // A level gained has taken experiencePerLevel away, so it is added back. From 90 at level 3 to
    // 5 at level 4, with 100 per level: 5 - 90 + 100 = 15.
    const int gain = experienceAfter - experienceBefore + (levelAfter - levelBefore) * experiencePerLevel;
    // Returns before the sound, so a refused attempt is silent as well.
    if (gain <= 0 && levelAfter == levelBefore) return;
    auto* notice = Instance();
    Sound::PlayEffect(levelAfter > levelBefore ? sounds::LevelUp : sounds::StudySuccess);
    if (levelAfter > levelBefore) {
        const std::string text = Said("MSG_StudyLevelUp", {rowName, std::to_string(levelAfter), std::to_string(gain)});
        if (notice) notice->Show(text);
        AnnounceLevel(text);
    } else if (notice) {
        // A gain without a new level appears in the line alone and is dropped when there is no
        // line.
        notice->Show(Said("MSG_StudyGain", {rowName, std::to_string(gain)}));
    }
}

void StudyNotice::ReportMaxLevel(const std::string& rowName) {
    if (auto* notice = Instance()) notice->Show(Said("MSG_StudyMaxLevel", {rowName}));
}

void StudyNotice::ReportVideoLevel(const std::string& rowName, int level) {
    const std::string text = Said("MSG_StudyVideoLevelUp", {rowName, std::to_string(level)});
    Sound::PlayEffect(sounds::LevelUp);
    if (auto* notice = Instance()) notice->Show(text);
    AnnounceLevel(text);
}
