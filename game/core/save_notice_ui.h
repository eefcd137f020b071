// Builds into the game scene: the on-screen notice of save problems (a failed write, a broken file kept aside).
#pragma once

#include <string>

#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "game/core/scene_layers.h"

// The small notice panel over the screen. It hides itself after a few seconds of real time, so a paused game
// (time scale 0) does not keep it up for ever; the player can close it at once.
class SaveNotice : public StaticScript<SaveNotice> {
public:
    SOLODEV_CLASS_NAME(SaveNotice)

    static constexpr float kShownSeconds = 8;

    GameObject* panel = nullptr;
    Text* message = nullptr;

    void Show(const std::string& text);
    void Close();

private:
    Routine HideLater();
};

void BuildSaveNoticeUi(GameSceneLayers& layers);
