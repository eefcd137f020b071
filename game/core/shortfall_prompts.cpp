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
        MoneyText->color = Color::Lerp(MoneyText->color, Colors::Clear, speed * Time::deltaTime);
        co_await NextFrame{};
    }
}

void MoneyIsNot::TiliYesNo() {
    if (TiliPanel) TiliPanel->SetActive(true);
    Invoke([this] { Tili_show(); }, 3.0f);
}

void MoneyIsNot::Tili_show() {
    if (TiliPanel) TiliPanel->SetActive(false);
}
