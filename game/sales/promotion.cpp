#include "game/sales/promotion.h"

#include "engine/time.h"
#include "game/development/development_panels.h"

void TuiGuang::TuiGUangPanelShow() {
    if (TuiGuangPanel_backdrop) TuiGuangPanel_backdrop->SetActive(true);
    if (TuiGuangPanel) TuiGuangPanel->SetActive(true);
    Time::timeScale = 0;
}

void TuiGuang::TuiGUangPanelClose() {
    if (TuiGuangPanel_backdrop) TuiGuangPanel_backdrop->SetActive(false);
    if (TuiGuangPanel) TuiGuangPanel->SetActive(false);
    Time::timeScale = 1;
    // The develop button says "研发" again (the price step does this once titles go on sale).
    if (auto* panels = PanelOpenClose::Instance()) panels->yanfazhongText_B();
}
