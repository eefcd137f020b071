// The study window's genre tab. Its list comes with the study feature.
#pragma once
#include "engine/registry.h"

class StudyMainTypeController : public Singleton<StudyMainTypeController> {
public:
    SOLODEV_CLASS_NAME(StudyMainTypeController)
    void Init() {}
    void RefreshUI() {}
    void ReshUi() {}
    void Toggle_shuaxin() {}
};
