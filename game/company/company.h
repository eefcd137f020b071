// The company's founding and its experience display: the three founding conditions, the naming that founds
// the company, and the level and experience bar of the company screen.
#pragma once

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/panel_transition.h"

struct PlayerData;
class GongSiOpenClose;

class GongsiJiaoben : public StaticScript<GongsiJiaoben>, public PanelTransition {
public:
    SOLODEV_CLASS_NAME(GongsiJiaoben)

    PlayerData* data = nullptr;  // taken from GlobalController at each operation

    // The founding screen: the three condition texts, the found button and the hint shown while a
    // condition is unmet.
    GameObject* Meiyouchuangjiangongsi = nullptr;
    GameObject* meiyouchuangjiangongsi_backgroud = nullptr;
    Text* zuopin = nullptr;
    Text* fans = nullptr;
    Text* money = nullptr;
    Button* chuangjiangongsi_button = nullptr;
    GameObject* chuangjiangongsi = nullptr;

    // The naming dialog; its hint asks for a name when the entry is blank.
    GameObject* gongsiname_panel = nullptr;
    GameObject* gongsiname_panel_backgroud = nullptr;
    InputField* GongSiName = nullptr;
    GameObject* NameHint = nullptr;

    // The company screen: its name, level and experience bar; `gongsiOpenClose` fills its fee and bonuses.
    GameObject* GongSiPanel = nullptr;
    GameObject* GongSiPanelbackground = nullptr;
    Text* GongSiName_Show = nullptr;
    Image* Gongsi_xp = nullptr;
    Text* jingyanNum = nullptr;
    Text* jingyanMax = nullptr;
    Text* gongsi_level = nullptr;
    GameObject* TopLevelNote = nullptr;  // shown from level 10 on: the top level, which the count goes past
    GongSiOpenClose* gongsiOpenClose = nullptr;

    void Awake() override;  // the transition from the settings "transitions.company"
    void Start() override;  // a loaded company pays the fee and gets the bonuses of its level

    void tiaojian();
    void Gongsiname();
    void Gongsi_jingyan();
    void Gongsi_UpdataBar(float curAmount, int MaxAmount);
    // The company button of the bottom bar (what the company's notices open).
    Button* CompanyButton() const;
    // Says that the company rose to its current level, with what the level brings.
    void AnnounceLevel();

private:
    PlayerData* Record();
};
