/*
 * Switches the study window between its genre and ability panels, opens and closes it, and shows
 * the help card. The handlers that need the player's record fetch it again through CurrentRecord
 * and return before touching a widget when there is none. The tab toggles lead to the two show
 * methods, which switch panel, study button and video button as one set.
 */
#include "game/growth/study_window.h"
#include "game/core/save_controller.h"

#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/stamina_bar.h"
#include "game/core/tutorial.h"
#include "game/core/widget_helpers.h"
#include "game/growth/ability_study.h"
#include "game/growth/genre_study.h"
#include "game/growth/growth_rules.h"

namespace {
void RefreshBars(const PlayerData& d) {
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
    With<TiLiTiao>([&](auto& bar) {
        bar.UpdataBar(static_cast<float>(d.PlayerTiLi_Current), d.PlayerTiLi_Max);
        bar.Tili();
    });
}
}  // namespace

void QieHuanJiaoBen::MainTypeDianJiXianShi() {
    data = CurrentRecord();
    if (!data) return;
    // Keeps the tab toggle in step when this is called directly and not through MainTypeTab.
    if (Moren) Moren->SetIsOn(true);
    SetActive(MainTypeMianBan, true);
    SetActive(NengLiMianBan, false);
    SetActive(MainTypeButton, true);
    SetActive(NengLiButton, false);
    SetActive(LingGan_shengjianniu_guanggao, true);
    SetActive(Study_shengjianniu_guanggao, false);
    RefreshBars(*data);
}

void QieHuanJiaoBen::NengLiDianJiXianShi() {
    data = CurrentRecord();
    if (!data) return;
    RepriceAbilities(*data);
    With<StudyMainTypeController>([](auto& c) { c.ReshUi(); });
    SetActive(MainTypeMianBan, false);
    SetActive(NengLiMianBan, true);
    SetActive(MainTypeButton, false);
    SetActive(NengLiButton, true);
    SetActive(LingGan_shengjianniu_guanggao, false);
    SetActive(Study_shengjianniu_guanggao, true);
    With<NengLiShengJi>([](auto& c) { c.NengLiMianBanShow(); });
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
}

void QieHuanJiaoBen::MainTypeTab(bool on) {
    // Switching off is ignored, since showing one tab already hides the other.
    if (on) MainTypeDianJiXianShi();
}

void QieHuanJiaoBen::NengLiTab(bool on) {
    if (on) NengLiDianJiXianShi();
}

void StudyOpenButton::OpenStudyPanelShow() {
    data = CurrentRecord();
    if (!data) return;
    With<XinShouYinDao>([](auto& t) { t.disibu_xuexi_close(); });
    Time::timeScale = 1;
    SaveUnlessDeveloping(*data);
    SetActive(MaintyPanle, true);
    SetActive(studyPnale, false);
    SetActive(XuexiPanle, false);
    SetActive(StudyPanel, true);
    SetActive(BeiJingPanel, true);
    // The lines above switch the panels but not the study and video buttons; those follow when
    // this toggle goes on and MainTypeTab runs.
    if (Moren) Moren->SetIsOn(true);
    With<StudyMainTypeController>([](auto& c) {
        c.RefreshUI();
        c.ReshUi();
        c.Toggle_shuaxin();
    });
}

void StudyOpenButton::CloseStudyPanelShow() {
    SetActive(StudyPanel, false);
    Time::timeScale = 1;
}

void StudyHelp::Open() {
    SetActive(card, true);
    if (genres) genres->LoadAllStudyButton();
}

void StudyHelp::Close() { SetActive(card, false); }
