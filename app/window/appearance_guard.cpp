/*
 * Remembers since when each control has been shown and since when its centre has been free of
 * covers, and answers from those times whether a click may count. Track folds the shown objects
 * into one number and rebuilds both maps only when that number differs from the last one. Settled
 * just reads the maps, and Forget empties them so that the next Track starts afresh.
 */
#include "app/window/appearance_guard.h"

#include <functional>
#include <vector>

#include "engine/layout.h"
#include "engine/widgets.h"

namespace {
bool IsControl(const GameObject* o) {
    return o->GetComponent<Button>() || o->GetComponent<Toggle>() || o->GetComponent<Slider>() ||
           o->GetComponent<InputField>();
}

// Which objects are shown, in draw order, folded into one number.
void Fold(const GameObject* o, std::size_t& signature) {
    if (!o->activeSelf() || o->isDestroyed()) return;
    // Multiplying before each xor makes the order count: a panel moved in front of its sibling
    // changes the number although the same objects are shown.
    signature = signature * 1099511628211ull ^ std::hash<const void*>{}(o);
    for (auto& child : o->children()) Fold(child.get(), signature);
}

// The shown controls.
void Controls(GameObject* o, std::vector<GameObject*>& controls) {
    if (!o->activeSelf() || o->isDestroyed()) return;
    if (IsControl(o)) controls.push_back(o);
    for (auto& child : o->children()) Controls(child.get(), controls);
}
}  // namespace

void AppearanceGuard::Track(GameObject* root, double now) {
    std::size_t signature = 1469598103934665603ull;
    Fold(root, signature);
    if (signature == signature_) return;
    signature_ = signature;
    std::vector<GameObject*> controls;
    Controls(root, controls);
    std::unordered_map<const GameObject*, double> shown, uncovered;
    for (GameObject* c : controls) {
        // A control already known keeps its first time; one hidden at the last rebuild is missing
        // from the old map and starts again at now.
        auto old = shownSince_.find(c);
        shown[c] = old == shownSince_.end() ? now : old->second;
        // Covered at its centre by something drawn over it (a full-screen panel): it counts as appearing when
        // that cover goes away.
        const Rect r = Intersect(WorldRect(c), WorldClip(c));
        if (r.w <= 0 || r.h <= 0 || ClickTarget(root, r.x + r.w / 2, r.y + r.h / 2) != c) continue;
        auto was = uncoveredSince_.find(c);
        uncovered[c] = was == uncoveredSince_.end() ? now : was->second;
    }
    shownSince_ = std::move(shown);
    uncoveredSince_ = std::move(uncovered);
}

bool AppearanceGuard::Settled(const GameObject* control, double now) const {
    auto shown = shownSince_.find(control);
    // A control shown at 10.0 s settles at 10.25; if a cover over it goes away at 12.0, the second
    // test holds it back until 12.25.
    if (shown == shownSince_.end() || now - shown->second < kSettleSeconds) return false;
    auto uncovered = uncoveredSince_.find(control);
    return uncovered == uncoveredSince_.end() || now - uncovered->second >= kSettleSeconds;
}

void AppearanceGuard::Forget() {
    signature_ = 0;
    shownSince_.clear();
    uncoveredSince_.clear();
}
