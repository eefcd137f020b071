// The shop: food and furniture.
#pragma once
#include "engine/registry.h"

class ShiWuTili : public StaticScript<ShiWuTili> {
public:
    SOLODEV_CLASS_NAME(ShiWuTili)
    GameObject* bijibendiannao_image = nullptr;
    GameObject* xianshiqidiannao_image = nullptr;
    GameObject* taishijidiannao_image = nullptr;
    GameObject* dianshiji_image = nullptr;
    GameObject* naozhong_image = nullptr;
    GameObject* penzai_image = nullptr;
};
