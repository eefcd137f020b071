// Keeps the panel that opened last on top of the others: a panel of the panels layer that comes into view is
// moved over its siblings, so a panel opened while another is open (the price after a promotion confirmed over
// the study window, a purchase over the shop) is never hidden behind it.
#pragma once

#include <vector>

#include "engine/object.h"

class PanelStack : public Script<PanelStack> {
public:
    SOLODEV_CLASS_NAME(PanelStack)

    GameObject* layer = nullptr;  // the panels layer

    // Whether a panel of the layer is in view: it is active and so is something in it (a dialog made of a
    // backdrop and a panel is hidden by hiding both while its holder stays active).
    static bool InView(const GameObject& panel);

    void Update() override;

private:
    // The layer's panels in view at the last look, and the lists of this look (kept, so a frame allocates nothing).
    std::vector<const GameObject*> inView_, now_;
    std::vector<GameObject*> opened_;
};
