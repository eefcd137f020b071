// Saving and loading the record.
#pragma once
#include "engine/registry.h"

class SavaController : public Singleton<SavaController> {
public:
    SOLODEV_CLASS_NAME(SavaController)
    void Init() {}
    void Load(int) {}
    void Save(int) {}
    // The player gave up this game: its save (and the backup) are removed.
    void DeleteSlot(int) {}
};
