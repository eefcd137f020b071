/*
 * Shows a notice and starts a coroutine that hides it again: the money text fades frame by frame,
 * the stamina panel waits a fixed time.
 */
#include "game/core/shortfall_prompts.h"

#include "engine/time.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

void MoneyIsNot::MoneyTishikuang() {
    SetActive(MoneyIsNot_tishikuang, true);
    if (!MoneyText) return;
    // The last fade left alpha at 0.05 or less, where BeDark's loop would end at once, so the full
    // colour has to be back before it starts.
    MoneyText->color = ui::palette::Shortfall;
    StartCoroutine(BeDark());
}

Routine MoneyIsNot::BeDark() {
    // A second shortfall starts a second fade; both pull the same colour toward transparent.
    while (MoneyText && MoneyText->color.a > 0.05f) {
        // Each step takes a share of what is left, so the fade slows down: from alpha 1 it needs
        // about ln(20) / 0.7, or 4.3 seconds.
        MoneyText->color = Color::Lerp(MoneyText->color, Colors::Clear, speed * Time::unscaledDeltaTime);
        co_await NextFrame{};
    }
    SetActive(MoneyIsNot_tishikuang, false);
}

void MoneyIsNot::TiliYesNo() {
    SetActive(TiliPanel, true);
    StartCoroutine(HideStaminaLater());
}

Routine MoneyIsNot::HideStaminaLater() {
    co_await WaitForUnscaledSeconds{3.0f};
    Tili_show();
}

void MoneyIsNot::Tili_show() { SetActive(TiliPanel, false); }
