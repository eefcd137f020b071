#include "game/core/panel_stack.h"

#include <algorithm>

bool PanelStack::InView(const GameObject& panel) {
    if (!panel.activeSelf() || panel.isDestroyed()) return false;
    if (panel.children().empty()) return true;
    return std::any_of(panel.children().begin(), panel.children().end(),
                       [](const auto& child) { return child->activeSelf() && !child->isDestroyed(); });
}

void PanelStack::Update() {
    if (!layer) return;
    now_.clear();
    opened_.clear();
    for (const auto& child : layer->children()) {
        if (!InView(*child)) continue;
        now_.push_back(child.get());
        if (std::find(inView_.begin(), inView_.end(), child.get()) == inView_.end()) opened_.push_back(child.get());
    }
    // Those that came into view together keep their order among themselves.
    for (GameObject* panel : opened_) panel->SetAsLastSibling();
    inView_.swap(now_);
}
