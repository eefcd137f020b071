/*
 * Decides whether a partner can be taken, runs the naming dialog and the partner's panel, and
 * sells partner levels. The free functions work on the record alone. QingLvOpenClose fetches the
 * record through Record in the handlers that change or check it and keeps it in data, which the
 * display methods read. Without a partner the path runs from openQinglvpanel over the conditions
 * to OpenNaming and Qinglvname; with one it leads straight to ShowPartner.
 */
#include "game/household/partner.h"

#include <algorithm>

#include "engine/platform.h"
#include "engine/resources.h"
#include "engine/saturating.h"
#include "engine/settings.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/message_log.h"
#include "game/core/save_controller.h"
#include "game/core/shortfall_prompts.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

bool PartnerHasCompany(const PlayerData& d) { return d.GongSi; }
bool PartnerHasCash(const PlayerData& d) { return d.Money >= kPartnerCash; }
bool PartnerHasTechnique(const PlayerData& d) { return d.PlayerJiQiao >= kPartnerTechnique; }
// The three conditions are separate functions so that Qinglv_tiaojian can show the state of each
// with the same tests that decide the whole.
bool CanTakePartner(const PlayerData& d) { return PartnerHasCompany(d) && PartnerHasCash(d) && PartnerHasTechnique(d); }

// Returns whether a level was gained, so that the caller knows when to refresh level and upkeep.
// One call raises the level by one at most.
bool AddPartnerExperience(PlayerData& d, int gain) {
    // Levels and upkeep stop at their type's limit: a rich player can buy levels for as long as the game runs.
    d.QingLvjingyan_current = SaturatingAdd(d.QingLvjingyan_current, gain);
    if (d.QingLvjingyan_current < 100) return false;
    d.QingLvjingyan_current -= d.Qinglvjingyan_Max;
    d.QinglvLevel = SaturatingAdd(d.QinglvLevel, 1);
    d.Meiyuebaoyangfei = SaturatingAdd(d.Meiyuebaoyangfei, kPartnerUpkeepPerLevel);
    return true;
}

void ResetPartner(PlayerData& d) {
    d.Qinglv = false;
    d.QingLvName = "";
    // The kinds are 0 and 1, so -1 stands for none.
    d.QingLvNum = -1;
    d.QinglvLevel = 0;
    d.QingLvjingyan_current = 0;
    d.Meiyuebaoyangfei = kPartnerUpkeep;
}

QingLvOpenClose::QingLvOpenClose()
    : nvpnegyoua(Settings::GetString("partner.nvpnegyoua", "SuCai2/00001")),
      nanpengyoua(Settings::GetString("partner.nanpengyoua", "SuCai2/头像")) {}

// Stores and returns the record in one step; data becomes null as well when there is no record.
PlayerData* QingLvOpenClose::Record() { return data = CurrentRecord(); }

void QingLvOpenClose::openQinglvpanel() {
    PlayerData* d = Record();
    if (!d) return;
    SaveUnlessDeveloping(*d);
    if (!d->Qinglv) {
        SetActive(QinglvPanel, true);
        SetActive(QinglvPanel_background, true);
        Qinglv_tiaojian();
        return;
    }
    SetActive(Qinglv_Panel_show, true);
    SetActive(Qinglv_Panel_show_back, true);
    ShowPartner();
}

void QingLvOpenClose::Qinglv_tiaojian() {
    PlayerData* d = Record();
    if (!d) return;
    // One result drives both the objects shown while a condition fails and the buttons, so the two
    // cannot disagree.
    const bool met = CanTakePartner(*d);
    SetActive(Chuangjian_nvpengyou, !met);
    SetActive(Chuangjian_nanpengyou, !met);
    if (nvpengyou) nvpengyou->interactable = met;
    if (nanpengyou) nanpengyou->interactable = met;
    ui::ShowCondition(youmeiyougongsi, PartnerHasCompany(*d),
                      d->GongSi ? Tr("Home_PartnerHasCompany") : Tr("Home_PartnerNoCompany"));
    const auto cash = ConditionFigures(d->Money, kPartnerCash);
    // The pair is passed in reverse to match the skill line below, where the needed figure comes
    // before the player's own.
    ui::ShowCondition(youmeiyouwubaiwan, PartnerHasCash(*d),
                      Tr("Home_PartnerCashCondition", {cash.second, cash.first}));
    ui::ShowCondition(
        youmeiyoujiqiao, PartnerHasTechnique(*d),
        Tr("Home_PartnerSkillCondition", {std::to_string(kPartnerTechnique), std::to_string(d->PlayerJiQiao)}));
}

void QingLvOpenClose::OpenQinglv_shezhiName_nvpengyou() { OpenNaming(0); }
void QingLvOpenClose::OpenQinglv_shezhiName_nanpengyou() { OpenNaming(1); }

void QingLvOpenClose::OpenNaming(int kind) {
    PlayerData* d = Record();
    if (!d) return;
    // The kind is stored before a name is accepted. Qinglv stays as it is until Qinglvname, so
    // leaving the dialog makes no partner, and the next choice overwrites the kind.
    d->QingLvNum = kind;
    SetText(NamingTitle, Tr("Home_PartnerNameTitleOf", {PartnerKindName(kind)}));
    SetActive(NameHint, false);
    SetActive(ShezhiQinglvNamepanel, true);
    SetActive(ShezhiQinglvNamepanel_back, true);
}

void QingLvOpenClose::Qinglvname() {
    PlayerData* d = Record();
    if (!d) return;
    const std::optional<std::string> typed = TypedName(QingLv_Name, NameHint);
    // Without an accepted name the dialog stays open and the record is unchanged.
    if (!typed) return;
    const std::string& name = *typed;
    // Name and flag are written before ShowPartner, which reads the name back from the record.
    d->QingLvName = name;
    d->Qinglv = true;
    for (GameObject* o : {QinglvPanel, QinglvPanel_background, ShezhiQinglvNamepanel, ShezhiQinglvNamepanel_back})
        SetActive(o, false);
    SetActive(Qinglv_Panel_show, true);
    SetActive(Qinglv_Panel_show_back, true);
    ShowPartner();
    LogMessage("MSG_PartnerTogether", {PartnerKindName(d->QingLvNum), name});
    SaveUnlessDeveloping(*d);
}

// Needs data to be set: it is dereferenced unchecked, so callers go through Record first.
void QingLvOpenClose::ShowPartner() {
    const PlayerData& d = *data;
    // Another number, such as the -1 from ResetPartner, leaves the picture as it was.
    if (qinglv && (d.QingLvNum == 0 || d.QingLvNum == 1)) {
        qinglv->sprite = Resources::LoadSprite(d.QingLvNum == 0 ? nvpnegyoua : nanpengyoua);
        // If no sprite was loaded, the image becomes a plain neutral area instead of a white one.
        qinglv->color = qinglv->sprite ? Colors::White : ui::palette::Neutral;
    }
    SetText(QinglvName_Show, d.QingLvName.value_or(""));
    SetText(QinglvKind, PartnerKindName(d.QingLvNum));
    SetText(maigeyuehaofei, PlainFigure(d.Meiyuebaoyangfei));
    SetText(QinglvLevel, std::to_string(d.QinglvLevel));
    SetText(Money, CompactFigure(d.Money));  // the panel opens with the cash of now
    UpdataBar_Qinglv(static_cast<float>(d.QingLvjingyan_current), d.Qinglvjingyan_Max);
    Qinglv_JingYanTiao();
}

void QingLvOpenClose::shengji() {
    PlayerData* d = Record();
    if (!d) return;
    if (d->Money >= kPartnerLevelPrice) {
        const int gain = Random::Range(5, 25);
        d->Money -= kPartnerLevelPrice;
        // The ledger entry is negative because it is spending, and it equals the sum just taken
        // from Money.
        RecordMoney(*d, MoneyCategory::Partner, -kPartnerLevelPrice);
        SetText(Money, CompactFigure(d->Money));
        With<GlobalController>([](auto& g) { g.UpdateUI(); });
        if (AddPartnerExperience(*d, gain)) {
            SetText(maigeyuehaofei, PlainFigure(d->Meiyuebaoyangfei));
            SetText(QinglvLevel, std::to_string(d->QinglvLevel));
            LogMessage("MSG_PartnerLevelUp",
                       {d->QingLvName.value_or(""), std::to_string(d->QinglvLevel), PlainFigure(d->Meiyuebaoyangfei)});
        }
        // Redrawn with or without a new level, since the experience has changed either way.
        UpdataBar_Qinglv(static_cast<float>(d->QingLvjingyan_current), d->Qinglvjingyan_Max);
        Qinglv_JingYanTiao();
    } else {
        With<MoneyIsNot>([](auto& m) { m.MoneyTishikuang(); });
    }
    SaveUnlessDeveloping(*d);
}

void QingLvOpenClose::UpdataBar_Qinglv(float curAmount, int MaxAmount) {
    // A maximum of 0 or less gives an empty bar instead of a division by zero. 45 of 100 fills
    // 0.45, and anything above the maximum stops at 1.
    if (qinglvjingyantiao)
        qinglvjingyantiao->fillAmount = MaxAmount > 0 ? std::clamp(curAmount / MaxAmount, 0.0f, 1.0f) : 0.0f;
}

void QingLvOpenClose::Qinglv_JingYanTiao() {
    if (!data) return;
    SetText(QinglvjingyantiaoText, std::to_string(data->QingLvjingyan_current));
    SetText(QinglvjingyantiaoMax, "/ " + std::to_string(data->Qinglvjingyan_Max));
}

void QingLvOpenClose::CloseQinglvPanel() {
    // The naming dialog is closed too, so it cannot stay behind without the panel it was opened
    // from.
    CloseNamePanel();
    for (GameObject* o : {QinglvPanel, QinglvPanel_background, Qinglv_Panel_show, Qinglv_Panel_show_back})
        SetActive(o, false);
}

void QingLvOpenClose::CloseNamePanel() {
    SetActive(ShezhiQinglvNamepanel, false);
    SetActive(ShezhiQinglvNamepanel_back, false);
}
