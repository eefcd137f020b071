/*
 * Opening shows the panel and sets the time scale to 0; closing hides it and sets 1.
 */
#include "game/progress/inventory_panel.h"

#include "engine/time.h"
#include "game/core/widget_helpers.h"

void InventoryOpenClose::OpenInventoryPanel() {
    SetActive(InventoryPanel, true);
    Time::timeScale = 0;
}

void InventoryOpenClose::CloseInventoryPanel() {
    SetActive(InventoryPanel, false);
    Time::timeScale = 1;
}
