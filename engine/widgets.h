// Widgets are components the game reads and writes; the front end draws them and routes input to them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/event.h"
#include "engine/object.h"

struct Sprite;

enum class TextAlign { Left, Center, Right };

class Text final : public Script<Text> {
public:
    SOLODEV_CLASS_NAME(Text)
    std::string text;
    Color color = Colors::Black;
    float size = 22;  // reference pixels
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    bool ellipsis = false;   // one line that does not fit ends in "…" instead of being cut at the edge
    bool fitHeight = false;  // the front end sets the height to that of the wrapped text, without its leading
                             // line breaks (the content of a scroll view)
};

// A short text the front end shows beside the pointer while it rests on the object or on a part of it that has
// no tooltip of its own: what a control does, or why it cannot be used now.
class Tooltip final : public Script<Tooltip> {
public:
    SOLODEV_CLASS_NAME(Tooltip)
    std::string text;
};

// A scrolling area: its object clips a taller `content` child, which moves up and down (in the window: the mouse
// wheel over the area and a scroll bar at its right edge).
class ScrollView final : public Script<ScrollView> {
public:
    SOLODEV_CLASS_NAME(ScrollView)
    GameObject* content = nullptr;
    bool followEnd = false;  // keeps the end in view as the content grows, until the player scrolls away from it

    float scrollY() const { return scrollY_; }
    // The content's height, or the bottom of its lowest active child when that lies lower.
    float ContentHeight() const;
    float MaxScroll() const;
    bool atEnd() const { return atEnd_; }
    // Clamped to the content; scrolling to the end makes a following view follow again.
    void ScrollTo(float y);
    void ScrollBy(float dy) { ScrollTo(scrollY_ + dy); }
    // Places the content for the current scroll, after the content may have grown or shrunk.
    void Apply();
    void Update() override { Apply(); }
    void RemapReferences(const CloneMap& map) override { map.Remap(content); }

private:
    float scrollY_ = 0;
    bool atEnd_ = true;
};

enum class FillMethod { None, Horizontal, Vertical };

class Image final : public Script<Image> {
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

class Button final : public Script<Button> {
public:
    SOLODEV_CLASS_NAME(Button)
    bool interactable = true;
    bool looksUnavailable = false;  // drawn as unavailable while it still takes clicks (its handler refuses and
                                    // may say why)
    Event<> onClick;
    // A click as the player makes it (with the click sound): nothing happens while not interactable.
    void Click();
    void RemapReferences(const CloneMap& map) override { onClick.Remap(map); }
};

class ToggleGroup final : public Script<ToggleGroup> {
public:
    SOLODEV_CLASS_NAME(ToggleGroup)
    bool allowSwitchOff = false;
};

class Toggle final : public Script<Toggle> {
public:
    SOLODEV_CLASS_NAME(Toggle)
    bool interactable = true;
    bool looksUnavailable = false;  // drawn as unavailable while it still takes clicks
    ToggleGroup* group = nullptr;
    GameObject* checkmark = nullptr;  // shown while on (optional)
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and fires the change event; turning one on turns the others of its group off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // A click as the player makes it (with the click sound): a toggle that is on in a group without switch-off
    // stays on.
    void Click();
    // The checkmark shows exactly while the toggle is on, whatever else switched it.
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool isOn_ = false;
};

class Slider final : public Script<Slider> {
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

// Which characters the game's font can draw. The front end tells it from its font file; without a window every
// printable character of the Basic Multilingual Plane counts (U+FFFD, the mark of a character that could not be
// read, never does).
class Font {
public:
    static bool CanDraw(uint32_t codePoint);
    static void SetCoverage(std::function<bool(uint32_t)> hasGlyph);  // empty: the default above
};

// What the last entry into a field could not keep.
enum class InputRefusal { None, TooLong, Unsupported };

class InputField final : public Script<InputField> {
public:
    SOLODEV_CLASS_NAME(InputField)
    bool interactable = true;
    int characterLimit = 0;  // in characters (code points); 0 means no limit
    std::string placeholder;
    Color textColor = Colors::Black;
    float size = 22;
    Event<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    // Sets the text as typed: invalid UTF-8 and characters the font cannot draw are left out and the text is cut
    // to the limit at a character boundary; what was refused is noted. Fires the event when the text changed.
    void SetText(const std::string& t);
    // Notes a refusal made while typing (the window refuses characters before they reach the text).
    void NoteRefusal(InputRefusal why);
    InputRefusal refusal() const { return refusal_; }
    double refusedAt() const { return refusedAt_; }  // unscaled time of the last refusal
    void RemapReferences(const CloneMap& map) override { onValueChanged.Remap(map); }

private:
    std::string text_;
    InputRefusal refusal_ = InputRefusal::None;
    double refusedAt_ = -1e9;
};

// Whether the object's widget would take a click now (active in the hierarchy, interactable).
bool IsInteractable(const GameObject* object);
