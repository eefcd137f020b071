// The ability tab of the study window: four toggles choose art, story, technique or music; the tab shows
// their levels and study prices.
#pragma once

#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;
class StudySelection;

class NengLiShengJi : public StaticScript<NengLiShengJi> {
public:
    SOLODEV_CLASS_NAME(NengLiShengJi)

    PlayerData* data = nullptr;
    int DangqianxuanzhongNum = 0;  // selected ability, 0 art .. 3 music
    Text* PlayerMoney = nullptr;
    Text* MeiShuLevel = nullptr;
    Text* JuQingLevel = nullptr;
    Text* JiQiaoLevel = nullptr;
    Text* YinYueLevel = nullptr;
    Text* MeiShu_money = nullptr;
    Text* JuQing_money = nullptr;
    Text* JiQiao_money = nullptr;
    Text* YinYue_money = nullptr;
    std::vector<Toggle*> toggles;
    StudySelection* selection = nullptr;  // the detail card of the selected ability

    // Connects every toggle under the panel.
    void Awake() override;
    void OnValueChange(Toggle* t);
    void NengLiMianBanShow();
    // The selected ability on the ability bar, its number and the detail card.
    void ShowSelectedAbility();
};
