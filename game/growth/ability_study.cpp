/*
 * Links the study panel's toggles to the ability rows and fills the panel from the current record.
 * Awake gathers the toggles and listens to them; one that turns on is matched to a row by object
 * name, and the row's index is kept. ShowSelectedAbility draws the details for that index, and
 * NengLiMianBanShow calls it after rewriting the other figures.
 */
#include "game/growth/ability_study.h"

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/stamina_bar.h"
#include "game/core/text_format.h"
#include "game/core/widget_helpers.h"
#include "game/growth/growth_rules.h"
#include "game/growth/study_detail.h"

namespace {
// Goes depth first, so a parent's toggle is listed before those of its children.
void CollectToggles(GameObject* o, std::vector<Toggle*>& out) {
    if (auto* t = o->GetComponent<Toggle>()) out.push_back(t);
    for (const auto& child : o->children()) CollectToggles(child.get(), out);
}
}  // namespace

void NengLiShengJi::Awake() {
    toggles.clear();
    for (const auto& child : gameObject()->children()) CollectToggles(child.get(), toggles);
    for (Toggle* t : toggles)
        t->onValueChanged.Add(this, "NengLiShengJi.OnValueChange", [this, t](bool) { OnValueChange(t); });
}

void NengLiShengJi::OnValueChange(Toggle* t) {
    // A toggle that turns off also reports a change; only the one turned on may move the
    // selection.
    if (!t || !t->isOn()) return;
    for (int i = 0; const AbilityRow* a = AbilityAt(i); ++i) {
        if (t->gameObject()->name != a->toggleName) continue;
        DangqianxuanzhongNum = i;
        ShowSelectedAbility();
        return;
    }
}

void NengLiShengJi::ShowSelectedAbility() {
    data = CurrentRecord();
    const AbilityRow* a = AbilityAt(DangqianxuanzhongNum);
    if (!data || !a) return;
    const PlayerData& d = *data;
    With<JingYanTiao>([&](auto& bars) {
        bars.UpdataBar_Study(static_cast<float>(d.*(a->experience)), d.*(a->experiencePerLevel));
        (bars.*(a->numberText))();
    });
    if (selection) selection->Show(LanguageController::GetLocalT(a->nameKey), a->picture, d.*(a->level));
}

void NengLiShengJi::NengLiMianBanShow() {
    data = CurrentRecord();
    if (!data) return;
    const PlayerData& d = *data;
    // Both arrays follow the row order art, story, technique, music and are indexed by i below, so
    // a new ability row needs an entry in each.
    Text* const levels[] = {MeiShuLevel, JuQingLevel, JiQiaoLevel, YinYueLevel};
    Text* const prices[] = {MeiShu_money, JuQing_money, JiQiao_money, YinYue_money};
    for (int i = 0; const AbilityRow* a = AbilityAt(i); ++i) {
        SetText(prices[i], PlainFigure(d.*(a->price)));
        SetText(levels[i], std::to_string(d.*(a->level)));
    }
    // Each row's name (from the language pack, read after the scene was built) and its max-level tag.
    for (Toggle* t : toggles)
        for (int i = 0; const AbilityRow* a = AbilityAt(i); ++i) {
            if (t->gameObject()->name != a->toggleName) continue;
            if (GameObject* name = t->gameObject()->Find("Image/StudyName"))
                SetText(name->GetComponent<Text>(), LanguageController::GetLocalT(a->nameKey));
            ShowMaxTag(t->gameObject(), d.*(a->level));
        }
    SetText(PlayerMoney, PlainFigure(d.Money));
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
    With<TiLiTiao>([&](auto& bar) {
        bar.UpdataBar(static_cast<float>(d.PlayerTiLi_Current), d.PlayerTiLi_Max);
        bar.Tili();
    });
    // Comes last so that the selected ability's bar and level match the figures just written.
    ShowSelectedAbility();
}
