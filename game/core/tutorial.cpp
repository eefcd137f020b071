/*
 * Shows and hides the tutorial hints and records which steps are done. The open calls only show a
 * hint, while the close calls go through Close, which also clears the step's flag in the current
 * record.
 */
#include "game/core/tutorial.h"
#include "game/core/current_record.h"

#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/widget_helpers.h"

void XinShouYinDao::Show(GameObject* hint) { SetActive(hint, true); }

void XinShouYinDao::Close(GameObject* hint, bool PlayerData::*flag) {
    SetActive(hint, false);
    data = CurrentRecord();
    // Without a record the hint is still hidden, but no step is marked as done.
    if (data) data->*flag = false;
}

void XinShouYinDao::diyibu_diyibu_open() { Show(Yanfa); }
void XinShouYinDao::diyibu_close() { Close(Yanfa, &PlayerData::diyibu); }
void XinShouYinDao::dierbu_pingtai_open() { Show(pigntai); }
void XinShouYinDao::dierbu_pingtia_close() { Close(pigntai, &PlayerData::dierbu); }
void XinShouYinDao::disanbu_yanfa_open() { Show(yanfa); }
void XinShouYinDao::disanbu_yanfa_close() { Close(yanfa, &PlayerData::disanbu); }
void XinShouYinDao::disibu_xuexi_open() { Show(xuexi); }
void XinShouYinDao::disibu_xuexi_close() { Close(xuexi, &PlayerData::disibu); }

void XinShouYinDao::HidePageHints() {
    // Bypasses Close on purpose, since that would clear the flags of both steps.
    for (GameObject* hint : {pigntai, yanfa}) SetActive(hint, false);
}

void XinShouYinDao::ContinueAfterStudyHint() {
    disibu_xuexi_close();
    Time::timeScale = 1;
}
