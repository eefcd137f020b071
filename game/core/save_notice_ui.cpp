/*
 * Builds a hidden panel near the top of the screen and shows save messages in it. Show fills the
 * text and starts the HideLater timer, which a second Show restarts and Close cancels.
 * BuildSaveNoticeUi has to run first, because it sets the panel and message they work on.
 */
#include "game/core/save_notice_ui.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

void SaveNotice::Show(const std::string& text) {
    if (message) message->text = text;
    SetActive(panel, true);
    StopAllCoroutines();  // a newer notice gets its full time
    StartCoroutine(HideLater());
}

void SaveNotice::Close() {
    StopAllCoroutines();
    SetActive(panel, false);
}

Routine SaveNotice::HideLater() {
    co_await WaitForUnscaledSeconds{kShownSeconds};
    SetActive(panel, false);
}

void BuildSaveNoticeUi(GameSceneLayers& layers) {
    constexpr float kW = 560, kH = 150;
    // The script sits on its own holder beside the panel, so hiding the panel leaves the object
    // that runs HideLater active.
    GameObject* holder = layers.notices->CreateChild("SaveNotice", {0, 0, 0, 0});
    auto* notice = holder->AddComponent<SaveNotice>();

    GameObject* panel = ui::Panel(layers.notices, "SaveNoticePanel", {(1280 - kW) / 2, 84, kW, kH});
    auto* back = panel->GetComponent<Image>();
    back->outlineColor = ui::palette::Shortfall;
    back->outlineWidth = 2;
    ui::Label(panel, "Title", {ui::Pad, 12, kW - 2 * ui::Pad - 48, 32}, Tr("Core_SaveNoticeTitle"), ui::type::Body,
              ui::palette::Shortfall);
    Text* text = ui::Label(panel, "Message", {ui::Pad, 50, kW - 2 * ui::Pad, kH - 60}, "", ui::type::Small);
    text->wrap = true;
    ui::CloseButton(panel)->onClick.Add(notice, "SaveNotice.Close", &SaveNotice::Close);
    panel->SetActive(false);

    notice->panel = panel;
    notice->message = text;
}
