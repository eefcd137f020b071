#include "engine/widgets.h"

#include <cmath>

#include "engine/scene.h"
#include "engine/utf8.h"

void Button::Click() {
    if (interactable && gameObject()->activeInHierarchy()) onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (on && group && gameObject() && gameObject()->scene()) {
        for (Behaviour* b : gameObject()->scene()->AllComponents()) {
            auto* other = dynamic_cast<Toggle*>(b);
            if (other && other != this && other->group == group && other->isOn()) other->SetIsOn(false);
        }
    }
    onValueChanged.Invoke(on);
}

void Toggle::Click() {
    if (!interactable || !gameObject()->activeInHierarchy()) return;
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
    map.Remap(group);
    map.Remap(checkmark);
    onValueChanged.Remap(map);
}

float Slider::Constrain(float v) const {
    if (v < minValue) v = minValue;
    if (v > maxValue) v = maxValue;
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

void InputField::SetText(const std::string& t) {
    std::string clean = utf8::Sanitize(t);
    if (characterLimit > 0) clean = utf8::Prefix(clean, static_cast<size_t>(characterLimit));
    if (clean == text_) return;
    text_ = std::move(clean);
    onValueChanged.Invoke(text_);
}

bool IsInteractable(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    if (auto* b = object->GetComponent<Button>()) return b->interactable;
    if (auto* t = object->GetComponent<Toggle>()) return t->interactable;
    if (auto* s = object->GetComponent<Slider>()) return s->interactable;
    if (auto* f = object->GetComponent<InputField>()) return f->interactable;
    return false;
}
