/*
 * Moves one of the four current allocation values in the record by one per click and then brings
 * the page into line. The public handlers pass a member pointer to Plus or Minus, which change the
 * record first and call Refresh only after a real change.
 */
#include "game/development/skill_allocation.h"

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/player_data.h"
#include "game/development/genres_themes.h"
#include "game/development/type_matching.h"

void JiNengFenPei::Refresh() {
    With<NengLiColor>([](auto& colour) { colour.PanduanYanse(); });
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    // Runs after PanduanYanse because the colouring compares the texts with the ideal values and
    // needs the new figures in place.
    With<MainTypeButton>([d](auto& button) {
        switch (d->Dangqianxuanzhongdezhuyaoleixing) {
            case 0: button.juesebanyan_dapei_jiajian(); break;
            case 1: button.Sheji_dapei_jiajian(); break;
            case 2: button.dongzuo_dapei_jiajian(); break;
            case 3: button.xiuxian_dapei_jiajian(); break;
            case 4: button.jingsu_dapei_jiajian(); break;
            default: break;
        }
    });
}

void JiNengFenPei::Plus(int PlayerData::*field) {
    data = CurrentRecord();
    // A value of 2 passes and becomes 3; at 3 the click changes nothing.
    if (!data || data->*field > 2) return;
    data->*field += 1;
    Refresh();
}

// A value of 1 does not go lower; 0 (not yet set) stays 0.
void JiNengFenPei::Minus(int PlayerData::*field) {
    data = CurrentRecord();
    if (!data || data->*field < 2) return;
    data->*field -= 1;
    Refresh();
}

void JiNengFenPei::meishuPlus() { Plus(&PlayerData::Meishu_dapei); }
void JiNengFenPei::meishuMinues() { Minus(&PlayerData::Meishu_dapei); }
void JiNengFenPei::juqingPlus() { Plus(&PlayerData::Juqing_dapei); }
void JiNengFenPei::juqingMinus() { Minus(&PlayerData::Juqing_dapei); }
void JiNengFenPei::JiQiaoPlus() { Plus(&PlayerData::Jiqiao_dapei); }
void JiNengFenPei::JiQiaoMinues() { Minus(&PlayerData::Jiqiao_dapei); }
void JiNengFenPei::yinyuePlus() { Plus(&PlayerData::Yinyue_dapei); }
void JiNengFenPei::yinyueMinues() { Minus(&PlayerData::Yinyue_dapei); }
