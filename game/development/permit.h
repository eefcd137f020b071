// The publication permit: an ordinary application (granted at the 101st day end) or one backed by a
// rewarded video (the 16th); each day end counts a day of the pending application and grants it.
#pragma once

#include <string>

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

// The kinds of application (the record's putongbanhaoORguagngaobanhao) and the days each takes: it is granted at
// the day end after its last day.
inline constexpr int kOrdinaryPermit = 1, kVideoPermit = 2;
inline constexpr int kOrdinaryPermitDays = 100, kVideoPermitDays = 15;
// The days an application of `kind` takes (either kind's; an unknown one is ordinary).
int PermitDays(int kind);
// The days the bar of a pending application spans: the record's banhaotime_max for an ordinary one.
int PermitBarDays(const PlayerData& d, int kind);
// The apply buttons' labels ("Standard (100 days)") and the permit card's tooltip, with those days.
std::string OrdinaryPermitLabel();
std::string VideoPermitLabel();
std::string ApplyForPermitTip();

// A day end: one more day of a pending application, and the permit when its days are done.
void CountPermitDay(PlayerData& d);
// After a restart: the pending application's bar and days, its apply button locked.
void ShowPendingPermit(const PlayerData& d);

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
    // Records the application of the kind (kOrdinaryPermit or kVideoPermit).
    void Apply(int kind);
};
