/*
 * Polls the debug keys against the current record each frame, and turns a button click into a
 * video request whose reward callback raises a counter. The counter's text is rewritten from the
 * count every frame, so the callback touches no widget.
 */
#include "game/debug_tools.h"

#include "engine/platform.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/progress/inventory.h"
#include "game/progress/player_gains.h"

void Tester::Update() {
    PlayerData* record = CurrentRecord();
    if (!record) return;
    PlayerData& data = *record;
    if (Input::GetKeyDown(KeyCode::Q)) {
        With<MSGcontroller>([&](auto& log) { log.AddMsg(LanguageController::GetLocalT("Example")); });
        ChangeMoney(data, 1);
        GetXP(data, 10);
        AdditemToInventory(data, "Item_Index_Coffee", 1);
    }
    if (Input::GetKeyDown(KeyCode::S)) SaveUnlessDeveloping(data);
}

void Test::Start() {
    if (btn) btn->onClick.Add(this, "Test.Click", &Test::Click);
}

void Test::Click() {
    // The weak pointer does not keep `self` alive: once the component is destroyed, lock() fails
    // and the count is left alone.
    PlayRewardedVideo([weak = std::weak_ptr<Test*>(self)] {
        if (auto test = weak.lock()) (*test)->count += 1;
    });
}

void Test::Update() {
    if (countTxt) countTxt->text = std::to_string(count);
}
