/*
 * Each update compares the panels now in view with those of the last look, raises the new ones,
 * informs the pause and then runs the held-back actions if no dialog is open.
 */
#include "game/core/panel_stack.h"

#include <algorithm>

#include "engine/scene.h"
#include "game/core/controller_call.h"
#include "game/core/keyboard.h"
#include "game/core/pause.h"

bool PanelStack::InView(const GameObject& panel) {
    if (!panel.activeSelf() || panel.isDestroyed()) return false;
    if (panel.children().empty()) return true;
    return std::any_of(panel.children().begin(), panel.children().end(),
                       [](const auto& child) { return child->activeSelf() && !child->isDestroyed(); });
}

void PanelStack::Update() {
    Scene* scene = layer ? layer->scene() : nullptr;
    if (!scene || scene->treeVersion() == seenVersion_) return;  // nothing was shown or hidden since
    now_.clear();
    opened_.clear();
    for (const auto& child : layer->children()) {
        if (!InView(*child)) continue;
        now_.push_back(child.get());
        // New panels are only collected here, because moving them now would reorder the children
        // being walked.
        if (std::find(inView_.begin(), inView_.end(), child.get()) == inView_.end()) opened_.push_back(child.get());
    }
    // Those that came into view together keep their order among themselves.
    for (GameObject* panel : opened_) panel->SetAsLastSibling();
    inView_.swap(now_);
    // Read again after the moves, so a change they make to the version does not count as news next
    // frame.
    seenVersion_ = scene->treeVersion();
    With<GamePause>([](auto& pause) { pause.FollowPanels(); });
    if (!waiting_.empty() && !Dialog::AnyOpen()) {
        // The list is moved out first, so an action that calls AfterDialogs can queue another
        // without disturbing this loop.
        auto due = std::move(waiting_);
        waiting_.clear();
        for (auto& action : due) action();
    }
}

void PanelStack::AfterDialogs(std::function<void()> action) {
    if (Dialog::AnyOpen())
        waiting_.push_back(std::move(action));
    else
        action();
}
