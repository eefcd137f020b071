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
    std::vector<GameObject*> opened;
    std::vector<const GameObject*> now;
    for (const auto& child : layer->children()) {
        if (!InView(*child)) continue;
        now.push_back(child.get());
        if (std::find(inView_.begin(), inView_.end(), child.get()) == inView_.end()) opened.push_back(child.get());
    }
    // Those that came into view together keep their order among themselves.
    for (GameObject* panel : opened) panel->SetAsLastSibling();
    inView_ = std::move(now);
}
