// First-time tutorial: four hints shown one after another. Each step's record flag is set for a new game and
// cleared by the step's close operation, so a closed step never comes back. The features whose handlers move
// the tutorial on call the open and close operations.
#pragma once

#include "engine/registry.h"

struct PlayerData;

class XinShouYinDao : public StaticScript<XinShouYinDao> {
public:
    SOLODEV_CLASS_NAME(XinShouYinDao)

    GameObject* Yanfa = nullptr;    // step 1: the develop button
    GameObject* pigntai = nullptr;  // step 2: the platform choice
    GameObject* yanfa = nullptr;    // step 3: starting the development
    GameObject* xuexi = nullptr;    // step 4: the study button

    void diyibu_diyibu_open();
    void diyibu_close();
    void dierbu_pingtai_open();
    void dierbu_pingtia_close();
    void disanbu_yanfa_open();
    void disanbu_yanfa_close();
    // The caller pauses the game (time scale 0) after this; opening the study panel resumes it.
    void disibu_xuexi_open();
    void disibu_xuexi_close();
    // The step-4 hint clicked: the hint closes and the game it paused goes on.
    void ContinueAfterStudyHint();
    // The pages of a new title closed before their step was done: their hints go with them (the steps stay, and
    // show again when the pages open).
    void HidePageHints();

private:
    PlayerData* data = nullptr;
    void Show(GameObject* hint);
    // Hides the hint and clears the step's flag, whether or not the hint was visible.
    void Close(GameObject* hint, bool PlayerData::*flag);
};
