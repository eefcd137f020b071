// The item catalogue and the inventory list. Its catalogue comes with the items feature.
#pragma once
#include "engine/registry.h"

class ItemController : public Singleton<ItemController> {
public:
    SOLODEV_CLASS_NAME(ItemController)
    void Init() {}
    void RefreshUI() {}
};
