// The two experience bars of the study window (genre and ability) and their numbers. The bars show what they
// are given; each number text shows one experience value alone.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class JingYanTiao : public StaticScript<JingYanTiao> {
public:
    SOLODEV_CLASS_NAME(JingYanTiao)

    PlayerData* data = nullptr;
    Image* LingGanJingYanTiao = nullptr;  // genre bar
    Text* LingGanText = nullptr;          // genre experience
    Image* StudyJingyantiao = nullptr;    // ability bar
    Text* StudyText = nullptr;            // ability experience

    void UpdataBar(float curAmount, int MaxAmount);
    void UpdataBar_Study(float curAmount, int MaxAmount);

    void Meishu_Jingyantiao();
    void Juqing_Jingyantiao();
    void JiQiao_jingyantiao();
    void Yinyue_jingyantiao();

    void Juesebanyan_JingYanTiao();
    void ShejiMaoxian_JingYanTiao();
    void DongZuojiqiao_JingYanTiao();
    void Xiuxian_JingYanTiao();
    void Jingsu_JingYanTiao();

private:
    void Number(Text* text, int PlayerData::*experience);
};
