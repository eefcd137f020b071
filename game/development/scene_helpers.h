// Small helpers of the development controllers for widgets the scene may leave unwired.
#pragma once

#include "engine/object.h"

inline void SetActive(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
