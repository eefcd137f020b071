#include "game/sales/promotion.h"

#include "engine/time.h"

void TuiGuang::TuiGUangPanelShow() {
    if (TuiGuangPanel_backdrop) TuiGuangPanel_backdrop->SetActive(true);
    if (TuiGuangPanel) TuiGuangPanel->SetActive(true);
    Time::timeScale = 0;
}

void TuiGuang::TuiGUangPanelClose() {
    if (TuiGuangPanel_backdrop) TuiGuangPanel_backdrop->SetActive(false);
    if (TuiGuangPanel) TuiGuangPanel->SetActive(false);
    Time::timeScale = 1;
}
