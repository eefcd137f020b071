/*
 * Builds the places of the notice stack once, hidden and without content. Each is a button that
 * passes its index to EventNotices, whose Update later positions, fills and shows it, so a new
 * event creates no objects.
 */
#include "game/core/event_notices_ui.h"

#include <string>

#include "game/core/event_notices.h"
#include "game/core/ui_kit.h"

void BuildEventNoticesUi(GameSceneLayers& layers) {
    // The stack is shown (and its frames run) while it holds notices.
    GameObject* stack = layers.notices->CreateChild("EventNotices", {0, 0, 1280, 720});
    auto* notices = stack->AddComponent<EventNotices>();
    constexpr float w = EventNotices::kWidth, h = EventNotices::kHeight;
    for (std::size_t i = 0; i < EventNotices::kShownAtOnce; ++i) {
        // The position is only a start value: Fill sets the whole rect each time the place is
        // shown.
        GameObject* root =
            ui::Panel(stack, "EventNotice_" + std::to_string(i), {0, 0, w, h}, ui::palette::TopBar, h / 2);
        auto* backing = root->GetComponent<Image>();
        backing->outlineColor = ui::palette::TopBarText.WithAlpha(0.35f);
        backing->outlineWidth = 1.5f;
        auto* slot = root->AddComponent<EventNoticeSlot>();
        // Must equal the position in slots, because ClickSlot uses it for both the entry and the
        // slot.
        slot->index = i;
        root->AddComponent<Button>()->onClick.Add(slot, "EventNoticeSlot.Click", &EventNoticeSlot::Click);
        Image* picture = ui::Picture(root, "Picture", {10, 6, h - 12, h - 12}, "");
        picture->color = Colors::White;
        Text* text = ui::Label(root, "Text", {h + 6, 0, w - h - 22, h}, "", ui::type::Body, ui::palette::TopBarText);
        text->ellipsis = true;
        root->SetActive(false);
        notices->slots.push_back({root, backing, picture, text});
    }
    stack->SetActive(false);
}
