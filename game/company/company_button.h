// The company button: opens the founding screen while there is no company, else the company screen with the
// fee and bonuses of its level.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"
#include "game/core/panel_transition.h"

struct PlayerData;

class GongSiOpenClose : public Script<GongSiOpenClose>, public PanelTransition {
public:
    SOLODEV_CLASS_NAME(GongSiOpenClose)

    PlayerData* data = nullptr;  // taken from GlobalController at each operation

    GameObject* GongSiPanel = nullptr;  // the founding screen
    GameObject* GongsiBackGround = nullptr;
    GameObject* gongsiname_panle = nullptr;  // the naming dialog
    GameObject* gongsiname_panle_back = nullptr;
    GameObject* NameHint = nullptr;          // the naming dialog's hint for a blank name, hidden when it opens
    GameObject* gongsizhujiemian = nullptr;  // the company screen
    GameObject* gongsizhujiemian_background = nullptr;
    Text* Guanlifei = nullptr;
    Text* Gongsi_level_show = nullptr;
    Text* gongsi_fensi_num = nullptr;
    Text* gongsi_fensi_num_next = nullptr;
    Text* gongsi_xiaoliang_num = nullptr;
    Text* gongsi_xiaoliang_num_next = nullptr;

    void Awake() override;  // the transition from the settings "transitions.company"

    void OpenGongsiPanel();
    void gongsiname_jiemian();
    // The close controls of the two screens and the naming dialog's cancel.
    void CloseGongsiPanel();
    void CloseNamePanel();

    // Applies the level table and shows the fee, the level, the experience and the four bonuses.
    void ShowCompanyFigures();
};
