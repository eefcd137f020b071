// Widgets are components the game reads and writes; the front end draws them and routes input to them.
#pragma once

#include <string>

#include "engine/color.h"
#include "engine/event.h"
#include "engine/object.h"

struct Sprite;

enum class TextAlign { Left, Center, Right };

class Text : public Script<Text> {
public:
    SOLODEV_CLASS_NAME(Text)
    std::string text;
    Color color = Colors::Black;
    float size = 22;  // reference pixels
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    bool keepEndVisible = false;  // a log: when the text overflows, show its last lines
};

enum class FillMethod { None, Horizontal, Vertical };

class Image : public Script<Image> {
public:
    SOLODEV_CLASS_NAME(Image)
    Sprite* sprite = nullptr;  // owned by the resource cache; nullptr draws a plain coloured shape
    Color color = Colors::White;
    float fillAmount = 1.0f;  // 0..1, used with a fill method
    FillMethod fillMethod = FillMethod::None;
    float rounding = 0;  // corner radius in reference pixels
    Color outlineColor = Colors::Clear;
    float outlineWidth = 0;
    bool preserveAspect = true;  // a sprite keeps its proportions inside the rectangle
    bool raycastTarget = true;   // blocks clicks to what lies below
};

class Button : public Script<Button> {
public:
    SOLODEV_CLASS_NAME(Button)
    bool interactable = true;
    Event<> onClick;
    // A click as the player makes it: nothing happens while not interactable.
    void Click();
    void RemapReferences(const CloneMap& map) override { onClick.Remap(map); }
};

class ToggleGroup : public Script<ToggleGroup> {
public:
    SOLODEV_CLASS_NAME(ToggleGroup)
    bool allowSwitchOff = false;
};

class Toggle : public Script<Toggle> {
public:
    SOLODEV_CLASS_NAME(Toggle)
    bool interactable = true;
    ToggleGroup* group = nullptr;
    GameObject* checkmark = nullptr;  // shown while on (optional)
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and fires the change event; turning one on turns the others of its group off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // A click as the player makes it: a toggle that is on in a group without switch-off stays on.
    void Click();
    void RemapReferences(const CloneMap& map) override;

private:
    bool isOn_ = false;
};

class Slider : public Script<Slider> {
public:
    SOLODEV_CLASS_NAME(Slider)
    bool interactable = true;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded with whole numbers); fires the event when it changes
    void SetValueWithoutNotify(float v);
    void RemapReferences(const CloneMap& map) override { onValueChanged.Remap(map); }

private:
    float Constrain(float v) const;
    float value_ = 0;
};

class InputField : public Script<InputField> {
public:
    SOLODEV_CLASS_NAME(InputField)
    bool interactable = true;
    int characterLimit = 0;  // in characters (code points); 0 means no limit
    std::string placeholder;
    Color textColor = Colors::Black;
    float size = 22;
    Event<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit at a character boundary, invalid UTF-8 replaced) and fires the event.
    void SetText(const std::string& t);
    void RemapReferences(const CloneMap& map) override { onValueChanged.Remap(map); }

private:
    std::string text_;
};

// Whether the object's widget would take a click now (active in the hierarchy, interactable).
bool IsInteractable(const GameObject* object);
