/*
 * Plays a panel's scale along a curve, one step per frame, with curves and speed that settings may
 * replace.
 */
#include "game/core/panel_transition.h"

#include <nlohmann/json.hpp>

#include "engine/settings.h"
#include "engine/time.h"

void PanelTransition::LoadSettings(const std::string& key) {
    showCurve = AnimationCurve::FromJson(Settings::Get(key + ".showCurve"), showCurve);
    hideCurve = AnimationCurve::FromJson(Settings::Get(key + ".hideCurve"), hideCurve);
    animationSpeed = Settings::GetFloat(key + ".animationSpeed", animationSpeed);
}

namespace {
// Copies of the curve and speed are taken so the routine does not depend on its owner's fields.
Routine Animate(GameObject* target, AnimationCurve curve, float speed) {
    float t = 0;
    // At speed 4 and frames of 0.0625 s, t takes 0, 0.25, 0.5, 0.75 and 1, then 1.25 ends the
    // loop. The speed must be above 0 for t to get there.
    while (t <= 1) {
        const float s = curve.Evaluate(t);
        target->localScale = {s, s, s};
        t += Time::unscaledDeltaTime * speed;
        co_await NextFrame{};
    }
}
}  // namespace

Routine PanelTransition::ShowPanel(GameObject* gameObject) const {
    return Animate(gameObject, showCurve, animationSpeed);
}
Routine PanelTransition::HidePanel(GameObject* gameObject) const {
    return Animate(gameObject, hideCurve, animationSpeed);
}
