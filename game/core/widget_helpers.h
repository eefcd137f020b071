// Null-safe changes to widgets the scene may leave unwired.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"

inline void SetActive(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

inline void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}
