/*
 * Builds both notices, hidden, on the notices layer and gives their objects and texts to a new
 * MoneyIsNot controller, which shows and hides them later. The controller animates only the colour
 * of the money text; a small script on the notice carries that alpha over to the backing in each
 * update. The backing images let clicks through to what lies under them.
 */
#include "game/core/shortfall_prompts_ui.h"

#include "game/core/language.h"
#include "game/core/shortfall_prompts.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

// Keeps a backing image exactly as opaque as the text on it, so the money notice vanishes with its text.
class FadeWithText : public Script<FadeWithText> {
public:
    SOLODEV_CLASS_NAME(FadeWithText)
    Text* text = nullptr;
    Image* backing = nullptr;
    float opacity = 0.9f;  // of the backing while the text is opaque
    void Update() override {
        // Text at alpha 0.5 gives the backing 0.5 * 0.9 = 0.45.
        if (text && backing) backing->color.a = text->color.a * opacity;
    }
    // A pointer field added to this script needs a line here too, or a clone would go on using the
    // widget of the object it was copied from.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(text);
        map.Remap(backing);
    }
};

void BuildShortfallNotices(GameSceneLayers& layers, MoneyIsNot* notices) {
    GameObject* money = layers.notices->CreateChild("MoneyIsNot_tishikuang", {440, 310, 400, 84});
    auto* backing = Panel(money, "Backing", {0, 0, 400, 84}, palette::Panel, 42)->GetComponent<Image>();
    backing->outlineColor = palette::Shortfall;
    backing->outlineWidth = 2;
    backing->raycastTarget = false;
    notices->MoneyText =
        Label(money, "MoneyText", {0, 0, 400, 84}, Tr("Core_NoMoney"), 40, palette::Shortfall, TextAlign::Center);
    auto* fade = money->AddComponent<FadeWithText>();
    fade->text = notices->MoneyText;
    fade->backing = backing;
    // Update sets the real value from the text, so the backing starts clear and does not flash up
    // before the first update.
    backing->color.a = 0;
    money->SetActive(false);
    notices->MoneyIsNot_tishikuang = money;

    GameObject* tili = Panel(layers.notices, "TiliPanel", {370, 280, 540, 150});
    auto* frame = tili->GetComponent<Image>();
    frame->outlineColor = palette::Shortfall;
    frame->outlineWidth = 3;
    frame->raycastTarget = false;
    Picture(tili, "Icon", {30, 39, 72, 72}, "Icons/stamina");
    notices->TiliText =
        Label(tili, "TiliText", {120, 20, 390, 110}, Tr("Core_NoStamina"), type::Title, palette::Shortfall);
    notices->TiliText->wrap = true;
    tili->SetActive(false);
    notices->TiliPanel = tili;
}
}  // namespace

void BuildShortfallPromptsUi(GameSceneLayers& layers) {
    BuildShortfallNotices(layers, layers.controllers->CreateChild("MoneyIsNot")->AddComponent<MoneyIsNot>());
}
