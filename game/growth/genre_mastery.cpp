// Genre mastery raised by study.
#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/player_data.h"
#include "game/core/shortfall_prompts.h"
#include "game/growth/genre_study.h"

namespace {
struct GenreStudyFields {
    int* experience;
    int* experiencePerLevel;
    double* price;
};

bool FieldsOf(PlayerData& d, const std::string& key, GenreStudyFields* out) {
    if (key == "Item_Cosplay_Index")
        *out = {&d.Juesebanyan_Current, &d.Juesebanyan_Max, &d.Juesebanyan_NeedMoney};
    else if (key == "Item_Shooting_Index")
        *out = {&d.Shejimaoxian_Current, &d.Shejimaoxian_Max, &d.Shejimaoxian_NeedMoney};
    else if (key == "Item_Action_Index")
        *out = {&d.Dongzuojiqiao_Current, &d.Dongzuojiqiao_Max, &d.Dongzuosheji_NeedMoney};
    else if (key == "Item_LeisureTime_Index")
        *out = {&d.Xiuxian_Current, &d.Xiuxian_Max, &d.Xiuxian_NeedMoney};
    else if (key == "Item_Speed_Index")
        *out = {&d.Jingsu_Current, &d.Jingsu_Max, &d.JingSu_NeedMoney};
    else
        return false;
    return true;
}
}  // namespace

void PlayerData::LevelMainTypeInformation(const std::string& index, int amount) {
    if (!MainTypeInformation) MainTypeInformation.emplace();
    int* level = MainTypeInformation->find(index);
    GenreStudyFields f{};
    if (!level) {
        (*MainTypeInformation)[index] = amount;
    } else if (FieldsOf(*this, index, &f)) {
        if (*level >= 10) {
            Debug::Log("技能满级了");
        } else if (Money < *f.price) {
            if (auto* prompt = MoneyIsNot::Instance()) prompt->MoneyTishikuang();
        } else if (PlayerTiLi_Current < 20) {
            if (auto* prompt = MoneyIsNot::Instance()) prompt->TiliYesNo();
        } else {
            *f.experience += Random::Range(5, 25);
            PlayerTiLi_Current -= 20;
            Money -= *f.price;
            if (*f.experience >= 100) {
                *f.experience -= *f.experiencePerLevel;
                *level += amount;
            }
        }
    }
    if (auto* study = StudyMainTypeController::Instance()) study->RefreshUI();
}
