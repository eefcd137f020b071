// Keeps the panel that opened last on top of the others: a panel of the panels layer that comes into view is
// moved over its siblings, so a panel opened while another is open (the price after a promotion confirmed over
// the study window, a purchase over the shop) is never hidden behind it. It also holds back what should not pop
// up over a panel the player is reading until every dialog is closed, and tells the pause that panels opened
// or closed. It looks at the layer only when the tree changed.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/registry.h"

class PanelStack : public StaticScript<PanelStack> {
public:
    SOLODEV_CLASS_NAME(PanelStack)

    GameObject* layer = nullptr;  // the panels layer

    // Whether a panel of the layer is in view: it is active and so is something in it (a dialog made of a
    // backdrop and a panel is hidden by hiding both while its holder stays active).
    static bool InView(const GameObject& panel);

    void Update() override;
    // Runs `action` now if no dialog is open, else once the last one has closed.
    void AfterDialogs(std::function<void()> action);

private:
    std::vector<std::function<void()>> waiting_;
    // The layer's panels in view at the last look, and the lists of this look (kept, so a frame allocates nothing).
    std::vector<const GameObject*> inView_, now_;
    std::vector<GameObject*> opened_;
    unsigned long long seenVersion_ = 0;  // the tree's version at the last look
};
