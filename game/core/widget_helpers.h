// Null-safe changes to widgets the scene may leave unwired.
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/utf8.h"
#include "engine/widgets.h"

inline void SetActive(GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The bar filled to cur / max; a bar of no length keeps its fill.
inline void FillBar(Image* bar, float cur, int max) {
    if (bar && max > 0) bar->fillAmount = cur / static_cast<float>(max);
}

inline void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// What a text shows; "" for one the scene left unwired.
inline std::string TextOf(const Text* text) { return text ? text->text : std::string(); }

// A text found by a path of child names under a row or cell; one without it is left as it is.
inline void SetChildText(GameObject* parent, const char* path, const std::string& value) {
    if (GameObject* child = parent ? parent->Find(path) : nullptr) SetText(child->GetComponent<Text>(), value);
}

// The name typed into `field`, without the spaces around it; nothing when it is blank, and then `hint`
// (asking for a name) is shown.
inline std::optional<std::string> TypedName(const InputField* field, GameObject* hint) {
    const std::string name = utf8::Trim(field ? field->text() : "");
    SetActive(hint, name.empty());
    if (name.empty()) return std::nullopt;
    return name;
}
