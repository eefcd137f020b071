#include "game/core/shortfall_prompts.h"

#include "engine/time.h"
#include "game/core/ui_kit.h"

void MoneyIsNot::MoneyTishikuang() {
    if (MoneyIsNot_tishikuang) MoneyIsNot_tishikuang->SetActive(true);
    if (!MoneyText) return;
    MoneyText->color = ui::palette::Shortfall;
    StartCoroutine(BeDark());
}

Routine MoneyIsNot::BeDark() {
    // A second shortfall starts a second fade; both pull the same colour toward transparent.
    while (MoneyText && MoneyText->color.a > 0.05f) {
        MoneyText->color = Color::Lerp(MoneyText->color, Colors::Clear, speed * Time::unscaledDeltaTime);
        co_await NextFrame{};
    }
    if (MoneyIsNot_tishikuang) MoneyIsNot_tishikuang->SetActive(false);
}

void MoneyIsNot::TiliYesNo() {
    if (TiliPanel) TiliPanel->SetActive(true);
    StartCoroutine(HideStaminaLater());
}

Routine MoneyIsNot::HideStaminaLater() {
    co_await WaitForUnscaledSeconds{3.0f};
    Tili_show();
}

void MoneyIsNot::Tili_show() {
    if (TiliPanel) TiliPanel->SetActive(false);
}
