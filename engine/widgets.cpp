/*
 * Carries out what happens behind the widgets: clicks, toggle groups, slider limits, typed text
 * and scrolling. A player's click goes through Click, which first checks that the widget may be
 * used and plays the sound; code that calls a setter directly skips both. The setters that notify
 * return early when nothing changes and invoke the event only after the new value is stored, so a
 * handler already reads the new state.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "engine/utf8.h"

void Button::Click() {
    if (!interactable || !gameObject()->activeInHierarchy()) return;
    Sound::PlayClick();
    onClick.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // The others go off through SetIsOn(false), so their events fire before this toggle's own.
    // Switching off never enters this block, which keeps the calls from going round the group
    // again.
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
    Sound::PlayClick();
    // Comes after the sound, so a click that leaves the toggle on is still heard.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Update() {
    if (checkmark && checkmark->activeSelf() != isOn_) checkmark->SetActive(isOn_);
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
    // Compared after constraining, so a drag past the limit is silent: at 1 with a maximum of 1,
    // 1.4 becomes 1 and no event fires.
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

namespace {
std::function<bool(uint32_t)>& Coverage() {
    // Made on first use, so SetCoverage also works when called while another file's static objects
    // are being set up.
    static std::function<bool(uint32_t)> f;
    return f;
}
bool Printable(uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return false;             // control characters
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;                       // halves of a pair
    if (cp >= 0xE000 && cp <= 0xF8FF) return false;                       // private use
    return cp != 0xFFFD && cp != 0xFFFE && cp != 0xFFFF && cp <= 0xFFFF;  // emoji and the like lie above
}
}  // namespace

// The font is asked only about code points that Printable accepts, so a glyph above U+FFFF does
// not count even if the font has it.
bool Font::CanDraw(uint32_t cp) { return Printable(cp) && (!Coverage() || Coverage()(cp)); }
void Font::SetCoverage(std::function<bool(uint32_t)> hasGlyph) { Coverage() = std::move(hasGlyph); }

void InputField::NoteRefusal(InputRefusal why) {
    refusal_ = why;
    refusedAt_ = Time::unscaledTime;
}

void InputField::SetText(const std::string& t) {
    std::string clean;
    bool dropped = false;
    // Decode needs valid text, so Sanitize runs first. The U+FFFD it leaves for bad bytes fails
    // CanDraw, so those bytes are dropped and noted as Unsupported.
    for (uint32_t cp : utf8::Decode(utf8::Sanitize(t))) {
        if (!Font::CanDraw(cp)) {
            dropped = true;
            continue;
        }
        utf8::Append(clean, cp);
    }
    if (dropped) NoteRefusal(InputRefusal::Unsupported);
    // Counted after the dropping, so refused characters use up none of the limit. When both
    // refusals apply, TooLong replaces Unsupported.
    if (characterLimit > 0 && utf8::Length(clean) > static_cast<size_t>(characterLimit)) {
        clean = utf8::Prefix(clean, static_cast<size_t>(characterLimit));
        NoteRefusal(InputRefusal::TooLong);
    }
    // The refusal is noted before this return, so an entry refused entirely still shows a reason
    // although no event fires.
    if (clean == text_) return;
    text_ = std::move(clean);
    onValueChanged.Invoke(text_);
}

float ScrollView::ContentHeight() const {
    if (!content) return 0;
    float h = content->rect.h;
    for (auto& child : content->children())
        if (child->activeSelf() && !child->isDestroyed()) h = std::max(h, child->rect.y + child->rect.h);
    return h;
}

float ScrollView::MaxScroll() const {
    const GameObject* view = gameObject();
    return view ? std::max(0.0f, ContentHeight() - view->rect.h) : 0.0f;
}

void ScrollView::ScrollTo(float y) {
    const float max = MaxScroll();
    scrollY_ = std::clamp(y, 0.0f, max);
    // Half a pixel of tolerance: with a maximum of 400, 399.6 counts as the end.
    atEnd_ = scrollY_ >= max - 0.5f;
    if (content) content->rect.y = -scrollY_;
}

// atEnd_ still tells where the view stood before the content changed. A following view at 400 of
// 400 whose content grows by 60 therefore moves to 460.
void ScrollView::Apply() { ScrollTo(followEnd && atEnd_ ? MaxScroll() : scrollY_); }

bool IsInteractable(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    if (auto* b = object->GetComponent<Button>()) return b->interactable;
    if (auto* t = object->GetComponent<Toggle>()) return t->interactable;
    if (auto* s = object->GetComponent<Slider>()) return s->interactable;
    if (auto* f = object->GetComponent<InputField>()) return f->interactable;
    return false;
}
