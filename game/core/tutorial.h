// First-time tutorial: four hints shown one after another.
#pragma once
#include "engine/registry.h"

class XinShouYinDao : public StaticScript<XinShouYinDao> {
public:
    SOLODEV_CLASS_NAME(XinShouYinDao)
    GameObject* Yanfa = nullptr;
    GameObject* pigntai = nullptr;
    GameObject* yanfa = nullptr;
    GameObject* xuexi = nullptr;
    void diyibu_diyibu_open() {}
    void diyibu_close() {}
    void dierbu_pingtai_open() {}
    void dierbu_pingtia_close() {}
    void disanbu_yanfa_open() {}
    void disanbu_yanfa_close() {}
    void disibu_xuexi_open() {}
    void disibu_xuexi_close() {}
};
