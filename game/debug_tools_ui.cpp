/*
 * Puts the key-driven Tester among the controllers and groups the video test's button and count in
 * the bottom bar's corner, handing both to the Test that drives them.
 */
#include "game/debug_tools_ui.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/debug_tools.h"

void BuildDebugToolsUi(GameSceneLayers& layers) {
    layers.controllers->CreateChild("Tester")->AddComponent<Tester>();
    GameObject* group = layers.BottomBarCorner()->CreateChild("VideoTest", {0, 22, 160, 66});
    auto* test = group->AddComponent<Test>();
    // Test::Start adds the click handler only if `btn` is set by then.
    test->btn = ui::MakeButton(group, "btn", {0, 0, 110, 66}, Tr("Core_DebugVideoTest"), ui::ButtonStyle::Secondary);
    test->countTxt = ui::Label(group, "countTxt", {114, 0, 46, 66}, "0", ui::type::Title, ui::palette::TopBarText,
                               TextAlign::Center);
}
