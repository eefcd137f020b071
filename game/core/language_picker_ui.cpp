/*
 * Builds a row of language buttons and passes a click to the callback set by the scene, which does
 * the actual switching.
 */
#include "game/core/language_picker_ui.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"

void LanguagePicker::Choose(const std::string& code) {
    // An empty std::function throws when called, so a picker whose scene has set no callback
    // ignores the click.
    if (code == LanguageController::CurrentCode() || !onChoose) return;
    onChoose(code);
}

LanguagePicker* BuildLanguagePicker(GameObject* parent, Rect rect) {
    GameObject* row = parent->CreateChild("LanguagePicker", rect);
    auto* picker = row->AddComponent<LanguagePicker>();
    ui::SetTooltip(row, Tr("Language_PickerTooltip"));
    const auto& languages = LanguageController::Languages();
    // Returning here also keeps the width below from being divided by zero.
    if (languages.empty()) return picker;
    const float n = static_cast<float>(languages.size());
    // Three buttons have two gaps between them, so the row ends flush with the right edge of rect.
    const float w = (rect.w - ui::Gap * (n - 1)) / n;
    float x = 0;
    for (const LanguageChoice& language : languages) {
        const bool current = language.code == LanguageController::CurrentCode();
        Button* b = ui::MakeButton(row, "Language_" + language.code, {x, 0, w, rect.h}, language.name,
                                   current ? ui::ButtonStyle::Secondary : ui::ButtonStyle::Neutral);
        ui::LabelOf(b)->size = ui::type::Small;
        // The handler keeps its own copy of the code, since it runs long after this loop's
        // reference is gone.
        const std::string code = language.code;
        b->onClick.Add(picker, "LanguagePicker.Choose(" + code + ")", [picker, code] { picker->Choose(code); });
        x += w + ui::Gap;
    }
    return picker;
}
