// The partner: who may take one, naming a girlfriend or a boyfriend, raising the partner's level for money
// (each level adds to the monthly upkeep), and the partner panel that shows all of it.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

struct PlayerData;

inline constexpr double kPartnerCash = 5000000;        // cash needed to take a partner
inline constexpr int kPartnerTechnique = 5;            // technique level needed
inline constexpr double kPartnerLevelPrice = 1000000;  // one level purchase
inline constexpr int kPartnerUpkeepPerLevel = 200000;
inline constexpr int kPartnerUpkeep = 500000;  // upkeep of a new partner

bool PartnerHasCompany(const PlayerData& d);
bool PartnerHasCash(const PlayerData& d);
bool PartnerHasTechnique(const PlayerData& d);
bool CanTakePartner(const PlayerData& d);
// Adds the experience of one purchase; at 100 or more a level is gained (one at most), which raises the
// upkeep. Returns whether a level was gained.
bool AddPartnerExperience(PlayerData& d, int gain);
// After a break-up: no partner, level and experience 0, the upkeep of a new partner.
void ResetPartner(PlayerData& d);

class QingLvOpenClose : public Script<QingLvOpenClose> {
public:
    SOLODEV_CLASS_NAME(QingLvOpenClose)
    QingLvOpenClose();  // reads the portrait paths from the settings

    PlayerData* data = nullptr;  // taken from GlobalController at each operation

    // The conditions panel: the two choices, their covers while a condition is unmet, the condition texts.
    GameObject* QinglvPanel = nullptr;
    GameObject* QinglvPanel_background = nullptr;
    Button* nvpengyou = nullptr;
    Button* nanpengyou = nullptr;
    GameObject* Chuangjian_nvpengyou = nullptr;
    GameObject* Chuangjian_nanpengyou = nullptr;
    Text* youmeiyougongsi = nullptr;
    Text* youmeiyouwubaiwan = nullptr;
    Text* youmeiyoujiqiao = nullptr;

    // The naming panel; its hint asks for a name when the entry is blank.
    GameObject* ShezhiQinglvNamepanel = nullptr;
    GameObject* ShezhiQinglvNamepanel_back = nullptr;
    InputField* QingLv_Name = nullptr;
    GameObject* NameHint = nullptr;
    Text* NamingTitle = nullptr;  // names the kind chosen

    // The partner panel.
    GameObject* Qinglv_Panel_show = nullptr;
    GameObject* Qinglv_Panel_show_back = nullptr;
    Text* QinglvName_Show = nullptr;
    Text* QinglvKind = nullptr;  // girlfriend or boyfriend
    Image* qinglv = nullptr;     // portrait
    Image* qinglvjingyantiao = nullptr;
    Text* QinglvjingyantiaoText = nullptr;
    Text* QinglvjingyantiaoMax = nullptr;
    Text* QinglvLevel = nullptr;
    Text* maigeyuehaofei = nullptr;
    Text* Money = nullptr;

    // Portrait resource paths.
    std::string nvpnegyoua;   // girlfriend
    std::string nanpengyoua;  // boyfriend

    void openQinglvpanel();
    void Qinglv_tiaojian();
    void OpenQinglv_shezhiName_nvpengyou();
    void OpenQinglv_shezhiName_nanpengyou();
    void Qinglvname();
    void shengji();
    void UpdataBar_Qinglv(float curAmount, int MaxAmount);
    void Qinglv_JingYanTiao();
    // The close controls of the conditions and partner panels and the naming panel's cancel.
    void CloseQinglvPanel();
    void CloseNamePanel();

private:
    PlayerData* Record();
    void OpenNaming(int kind);
    void ShowPartner();  // portrait, name, kind, level, experience, upkeep and cash
};
