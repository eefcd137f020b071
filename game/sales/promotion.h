// Promotion of a finished title. The promotion channels come with the sales features; until then the panel
// that opens when development completes says so and lets the player go on.
#pragma once
#include "engine/registry.h"

class TuiGuang : public StaticScript<TuiGuang> {
public:
    SOLODEV_CLASS_NAME(TuiGuang)
    GameObject* TuiGuangPanel = nullptr;  // shown when development completes
    GameObject* TuiGuangPanel_backdrop = nullptr;

    void TuiGUangPanelShow();
    void TuiGUangPanelClose();
    void TuiGuangShow() {}
    void TuiguagnText() {}
    void TuiguagnButtonClose() {}
    void TuiguagnButtonOpen() {}
};

// Streamer channel display of the promotion panel.
class ZiMeiTiShow : public StaticScript<ZiMeiTiShow> {
public:
    SOLODEV_CLASS_NAME(ZiMeiTiShow)
    void ZiMeiTiShoww() {}
};
