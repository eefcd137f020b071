// The inventory window's opener: the game stands still while the window is open, like every modal panel.
#pragma once

#include "engine/object.h"

class InventoryOpenClose : public Script<InventoryOpenClose> {
public:
    SOLODEV_CLASS_NAME(InventoryOpenClose)

    GameObject* InventoryPanel = nullptr;

    void OpenInventoryPanel();
    void CloseInventoryPanel();
};
