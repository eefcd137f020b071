/*
 * Puts the speed button into the top bar and builds the prompt that offers a video, both tied to
 * one TimeSudu component. Clicks call its methods, and it gets pointers to the speed text and the
 * prompt so that it can change them later.
 */
#include "game/core/game_speed_ui.h"

#include "game/core/game_speed.h"
#include "game/core/language.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

void BuildSpeedControls(GameSceneLayers& layers, TimeSudu* speed) {
    GameObject* slot = layers.TopBarSlot("speed");
    GameObject* button = Panel(slot, "SpeedButton", {0, 0, slot->rect.w, slot->rect.h}, palette::Secondary, 16);
    button->AddComponent<Button>()->onClick.Add(speed, "TimeSudu.sudu", &TimeSudu::sudu);
    SetTooltip(button, Tr("Core_SpeedTip"));
    Picture(button, "Icon", {10, 8, 36, 36}, "Icons/speed");
    // "×1" is only the starting text; Gamesudushuaxin overwrites it with the level in use. The
    // label runs from 50 to 10 short of the slot's right edge, clear of the icon.
    speed->GamesuduShow = Label(button, "GamesuduShow", {50, 0, slot->rect.w - 60, slot->rect.h}, "×1", type::Title,
                                palette::AccentText, TextAlign::Center);

    Modal prompt = MakeModal(layers.panels, "querenjiemian", 560, 320, Tr("Core_SpeedUnlockTitle"));
    Picture(prompt.panel, "Icon", {40, 84, 72, 72}, "Icons/video");
    Label(prompt.panel, "Explain", {132, 80, 400, 36}, Tr("Core_SpeedUnlockExplain"), type::Body, palette::Ink);
    Label(prompt.panel, "Explain2", {132, 122, 400, 30}, Tr("Core_SpeedUnlockExplain2"), type::Small, palette::SoftInk);
    MakeButton(prompt.panel, "Watch", {300, 224, 220, ButtonH}, Tr("Core_WatchVideo"))
        ->onClick.Add(speed, "TimeSudu.querenkanguagngao", &TimeSudu::querenkanguagngao);
    Button* cancel =
        MakeButton(prompt.panel, "Cancel", {40, 224, 220, ButtonH}, Tr("Core_Cancel"), ButtonStyle::Neutral);
    cancel->onClick.Add(speed, "TimeSudu.quxiaokanguanggao", &TimeSudu::quxiaokanguanggao);
    // Esc then takes the same path as Cancel, which closes the prompt through TimeSudu.
    SetWayOut(prompt.panel, cancel);
    speed->querenjiemian = prompt.root;
}
}  // namespace

void BuildGameSpeedUi(GameSceneLayers& layers) {
    BuildSpeedControls(layers, layers.controllers->CreateChild("TimeSudu")->AddComponent<TimeSudu>());
}
