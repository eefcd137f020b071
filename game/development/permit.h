// The publication permit: an ordinary application (granted at the 101st day end) or one backed by a
// rewarded video (the 16th); the calendar counts the days and grants it.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

class shenqingbanhao : public StaticScript<shenqingbanhao> {
public:
    SOLODEV_CLASS_NAME(shenqingbanhao)

    PlayerData* data = nullptr;
    GameObject* shenqingbanhao_Panel = nullptr;  // the dialog offering the two kinds of application
    GameObject* shenqingbanhao_Panel_background = nullptr;
    Button* shenqing = nullptr;  // apply
    Image* shenqingbanhao_jingyantiao = nullptr;
    Text* shenqingbanhaoText = nullptr;  // days counted
    Text* banhao_Num = nullptr;          // permits held
    Text* zuidatianshu = nullptr;        // length of the pending application in days

    // Also shows the bar's length in `zuidatianshu`, so the length is right again after a restart.
    void UpdatabanhaoBar(float curAmount, int MaxAmount);
    void Banhaoshenqing_JingYanTiao();
    // Does nothing while an application is pending: only one at a time.
    void openShenqingbanhaoPanel();
    void closeShenqingbanhaoPanel();
    void putongshenqing();
    void Shenqinag_guagngao();

private:
    // Records the application of the kind (1 ordinary, 2 ad-backed) announced as `days` long.
    void Apply(int kind, const char* days);
};
