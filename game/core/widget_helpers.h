// Null-safe changes to widgets the scene may leave unwired.
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/widgets.h"
#include "game/core/text_format.h"

inline void SetActive(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

inline void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The name typed into `field`; nothing when it is blank, and then `hint` (asking for a name) is shown.
inline std::optional<std::string> TypedName(const InputField* field, GameObject* hint) {
    const std::string name = field ? field->text() : "";
    SetActive(hint, IsBlankName(name));
    if (IsBlankName(name)) return std::nullopt;
    return name;
}
