/*
 * Turns SDL's mouse, touch, wheel and key events into clicks, slider values, scrolling and typed
 * text. HandleEvent converts a window point into reference pixels, and a press, the motion after
 * it and the release then work on shared state: what was pressed, what is being dragged, which
 * field has the focus. BeginFrame looks up the hovered control and the tooltip again for each
 * frame, since widgets can move under a resting pointer. Typing runs while the frame is built, as
 * EditFocused lays an ImGui text entry over the focused field. The widgets are held as plain
 * pointers between events, so ForgetScene has to run when a scene's objects go.
 */
#include "app/window/input_router.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "app/window/scroll_bar.h"
#include "engine/layout.h"
#include "engine/platform.h"
#include "engine/time.h"
#include "engine/utf8.h"

namespace {
constexpr float kWheelStep = 60;        // reference pixels per notch of the mouse wheel
// Also the limit between a tap and a long press: a finger lifted after at least this long clicks
// nothing, because its tooltip has been showing.
constexpr double kTooltipDelay = 0.45;  // seconds the pointer rests before a tooltip shows
constexpr float kFingerSlop = 12;       // reference pixels a finger moves before its touch is a drag, not a tap
// A tap that lands on no control reaches the nearest one within a fingertip's reach: 4.5 mm, with a window point
// (a CSS pixel in the browser) of about 0.17 mm on a phone.
constexpr float kTouchReachMm = 4.5f, kPointMm = 0.17f;
// 4.5 / 0.17 gives about 26.5 window points; TouchReach turns them into reference pixels.
constexpr float kTouchReachPoints = kTouchReachMm / kPointMm;

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_q: return KeyCode::Q;
        case SDLK_s: return KeyCode::S;
        case SDLK_m: return KeyCode::M;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_F11: return KeyCode::F11;
        default: return KeyCode::None;
    }
}

// An object counts as within itself, and a null `o` is within nothing.
bool IsWithin(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Typing into a field: characters the font cannot draw are refused, and so is what goes past the limit (the
// characters just typed, before the cursor, so the text already there stays).
int FilterTyping(ImGuiInputTextCallbackData* data) {
    // EditFocused passes the field as the user data of its InputText call.
    auto* field = static_cast<InputField*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
        // ImGui keeps the character on 0 and drops it on 1.
        if (Font::CanDraw(data->EventChar)) return 0;
        field->NoteRefusal(InputRefusal::Unsupported);
        return 1;
    }
    if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit && field->characterLimit > 0) {
        const std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
        // The limit counts characters while BufTextLen and CursorPos count bytes, so the two must
        // not be mixed below.
        const size_t length = utf8::Length(text), limit = static_cast<size_t>(field->characterLimit);
        if (length <= limit) return 0;
        size_t excess = length - limit;
        int start = data->CursorPos;
        // Each round steps back over one whole character: bytes of the form 10xxxxxx continue a
        // UTF-8 sequence, so the inner loop runs on to its first byte. With limit 3 and "abéc",
        // the cursor after "é" at byte 4, start goes 4, 3, 2, and the two bytes of "é" are
        // deleted, leaving "abc".
        while (excess > 0 && start > 0) {
            do --start;
            while (start > 0 && (static_cast<unsigned char>(data->Buf[start]) & 0xC0) == 0x80);
            --excess;
        }
        data->DeleteChars(start, data->CursorPos - start);
        // With limit 3, "abcde" and the cursor after "a", the loop can remove just the "a"; "bcde"
        // is still one too long and is cut to "bcd".
        if (excess > 0) {  // the cursor was not after the new characters: cut at the end
            const size_t keep =
                utf8::Prefix(std::string_view(data->Buf, static_cast<size_t>(data->BufTextLen)), limit).size();
            data->DeleteChars(static_cast<int>(keep), data->BufTextLen - static_cast<int>(keep));
        }
        field->NoteRefusal(InputRefusal::TooLong);
    }
    return 0;
}
}  // namespace

void InputRouter::BeginFrame(GameObject* root) {
    if (focused_ && (focused_->isDestroyed() || !focused_->gameObject()->activeInHierarchy())) Unfocus();
    // A finger held down beside a control shows that control pressed, as its lifting will click it.
    hover_ = pointerInside_ ? TargetAt(root, pointer_, finger_.down) : nullptr;
    TipAt tip = pointerInside_ ? TooltipAt(root, pointer_) : TipAt{};
    // The rest time starts again only when the owner changes. A text that changes under the same
    // owner is taken over below without hiding the tooltip.
    if (tip.owner != tooltipOwner_) {
        tooltipOwner_ = tip.owner;
        hoverSince_ = Time::unscaledTime;
    }
    tooltipText_ = std::move(tip.text);
}

void InputRouter::Track(GameObject* root) { guard_.Track(root, Time::unscaledTime); }

// The focus goes through Unfocus so that SDL's text input stops as well. The pointer's place and
// buttonHeld_ stay, as they describe the mouse and not the scene.
void InputRouter::ForgetScene() {
    finger_ = {};
    pressed_ = nullptr;
    dragging_ = nullptr;
    barDrag_ = nullptr;
    hover_ = nullptr;
    tooltipOwner_ = nullptr;
    guard_.Forget();
    if (focused_) Unfocus();
}

const std::string* InputRouter::TooltipToShow() const {
    const bool held = buttonHeld_ && !(finger_.down && !finger_.dragging);  // a finger held still shows it
    if (!tooltipOwner_ || held || !pointerInside_ || Time::unscaledTime - hoverSince_ < kTooltipDelay) return nullptr;
    return &tooltipText_;
}

double InputRouter::SecondsToTooltip() const {
    if (!tooltipOwner_ || buttonHeld_ || !pointerInside_) return std::numeric_limits<double>::infinity();
    // After 0.30 s of rest 0.15 s are left. Once the delay has passed the answer is infinity,
    // because there is no further moment to wake up for.
    const double left = kTooltipDelay - (Time::unscaledTime - hoverSince_);
    return left > 0 ? left : std::numeric_limits<double>::infinity();
}

// ---------------------------------------------------------------- focus and typing
void InputRouter::Unfocus() {
    // Nothing typed is lost here: EditFocused has already handed the buffer to the field in each
    // frame it ran.
    focused_ = nullptr;
    SDL_StopTextInput();
}

// Pressing the field that already has the focus changes nothing, so its edit buffer is not loaded
// again in the middle of typing.
void InputRouter::Focus(InputField* f) {
    if (focused_ == f) return;
    focused_ = f;
    focusNew_ = true;
    editBuffer_ = f->text();
    SDL_StartTextInput();
}

// Builds a borderless, transparent ImGui window exactly over the box, so the field's own
// background shows through. It is called from Painter::DrawInput, in place of the plain text.
void InputRouter::EditFocused(InputField* f, const Rect& inner, const Rect& r) {
    const ImVec2 p0 = map_.ToScreen(inner.x, r.y + 4), p1 = map_.ToScreen(inner.x + inner.w, r.y + r.h - 4);
    ImGui::SetNextWindowPos(p0);
    ImGui::SetNextWindowSize(ImVec2(p1.x - p0.x, p1.y - p0.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##input", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings);
    const float px = textures_.SnapSize(f->size) * map_.scale;
    // The font returned may have been made at another size; the window's font scale makes up the
    // difference. For px 27 and a font of 24 the scale is 1.125.
    ImFont* drawing = textures_.fonts().FontFor(px);
    ImGui::PushFont(drawing);
    ImGui::SetWindowFontScale(px / drawing->FontSize);
    const float textH = ImGui::GetTextLineHeight();
    // Centres the line in the box: 40 pixels of height and a line of 20 leave 10 above it. A box
    // lower than its line gets no padding instead of a negative one.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, std::max(0.0f, (p1.y - p0.y - textH) / 2)));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(f->textColor.r, f->textColor.g, f->textColor.b, 1));
    ImGui::SetNextItemWidth(p1.x - p0.x);
    // Asked for once after Focus, and before InputText, because the request applies to the next
    // widget submitted.
    if (focusNew_) {
        ImGui::SetKeyboardFocusHere();
        focusNew_ = false;
    }
    const bool enter = ImGui::InputText("##text", &editBuffer_,
                                        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCharFilter |
                                            ImGuiInputTextFlags_CallbackEdit,
                                        FilterTyping, f);
    f->SetText(editBuffer_);
    // The field may keep something other than what it was given; the buffer then follows it, so
    // the next frame edits what the field really holds.
    if (editBuffer_ != f->text()) editBuffer_ = f->text();
    textures_.NoteGlyphs(editBuffer_, f->size);
    // The counts match the pushes above: two colours, and three style variables (window padding,
    // window border, frame padding).
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(3);
    ImGui::PopFont();
    // A strip just under the box tells SDL where the system's input method is to place its list of
    // candidates.
    SDL_Rect ime{static_cast<int>(p0.x), static_cast<int>(p1.y), static_cast<int>(p1.x - p0.x), 8};
    SDL_SetTextInputRect(&ime);
    ImGui::End();
    if (enter) {
        // Enter confirms what the field belongs to: the game sees the key once the text is in.
        Unfocus();
        Input::PressKey(KeyCode::Return);
    }
}

// ---------------------------------------------------------------- the pointer
void InputRouter::SetSliderFromPointer(float refX) {
    if (!dragging_ || dragging_->isDestroyed()) return;
    // The track runs 10 pixels inside the box at both ends, as Painter::DrawSlider draws it. For a
    // box at x 100 and 220 wide, a pointer at 160 gives 50 / 200 = 0.25, which in a range of 0 to
    // 8 sets 2. The lower bound of 1 keeps a very narrow box from dividing by zero.
    const Rect r = WorldRect(dragging_->gameObject());
    const float t = std::clamp((refX - r.x - 10) / std::max(1.0f, r.w - 20), 0.0f, 1.0f);
    dragging_->SetValue(dragging_->minValue + t * (dragging_->maxValue - dragging_->minValue));
}

// The scroll view under the point that nothing drawn over it covers.
ScrollView* InputRouter::ScrollViewAt(GameObject* root, Vec2 p, const std::vector<ScrollView*>& shownViews) const {
    GameObject* hit = HitTest(root, p.x, p.y);
    // Views come in draw order, so going backwards meets the topmost first. The list is from the
    // last frame, hence the check for views destroyed or hidden since.
    for (auto it = shownViews.rbegin(); it != shownViews.rend(); ++it) {
        ScrollView* sv = *it;
        GameObject* view = sv->gameObject();
        if (sv->isDestroyed() || !view->activeInHierarchy()) continue;
        const Rect r = Intersect(WorldRect(view), WorldClip(view));
        if (!r.Contains(p.x, p.y)) continue;
        // The view counts when the object hit lies inside it or is a panel around it. Anything
        // else hit there lies over the view and keeps the wheel and the drag from it.
        if (!hit || IsWithin(hit, view) || IsWithin(view, hit)) return sv;
    }
    return nullptr;
}

// The strip that takes the press is kGrip wide along the right edge. A view with nothing to scroll
// has no bar, so a press there goes on to the controls.
bool InputRouter::OnScrollBar(const ScrollView* sv, Vec2 p) const {
    if (sv->MaxScroll() <= 0) return false;
    const Rect view = WorldRect(sv->gameObject());
    return p.x >= view.x + view.w - scroll_bar::kGrip && p.x < view.x + view.w && p.y >= view.y &&
           p.y < view.y + view.h;
}

// Moves the thumb so that the point it was taken by stays under the pointer. With a track of 300
// from y 100, a thumb of 60 and a grab 20 below its top, a pointer at 240 gives (240 - 20 - 100) /
// 240 = 0.5, half of MaxScroll.
void InputRouter::DragBar(float refY) {
    if (!barDrag_ || barDrag_->isDestroyed()) return;
    const Rect view = WorldRect(barDrag_->gameObject());
    const Rect track = scroll_bar::Track(view), thumb = scroll_bar::Thumb(barDrag_, view);
    const float room = std::max(1.0f, track.h - thumb.h);
    barDrag_->ScrollTo((refY - barGrab_ - track.y) / room * barDrag_->MaxScroll());
}

// The x of the point (1, 1) in pixels is the number of pixels per window point. With 2 pixels per
// point and a map scale of 1.5, the reach is 26.5 * 2 / 1.5, about 35 reference pixels.
float InputRouter::TouchReach() const {
    const float pixelsPerPoint = window_.ToPixels(1, 1).x;
    return kTouchReachPoints * pixelsPerPoint / map_.scale;
}

// Hovering, pressing and releasing share this search, so the control shown as hovered is the one a
// click would reach. A direct hit comes before the nearest one.
GameObject* InputRouter::TargetAt(GameObject* root, Vec2 p, bool touch) const {
    GameObject* target = ClickTarget(root, p.x, p.y);
    if (!target && touch) target = ClickTargetNear(root, p.x, p.y, TouchReach());
    return target;
}

void InputRouter::PressAt(GameObject* root, Vec2 p, const std::vector<ScrollView*>& shownViews, bool touch) {
    buttonHeld_ = true;
    // The bar is tried first and ends the press: a control beneath it gets no click, and a focused
    // field keeps its focus while the view is scrolled.
    if (ScrollView* sv = ScrollViewAt(root, p, shownViews); sv && OnScrollBar(sv, p)) {
        const Rect thumb = scroll_bar::Thumb(sv, WorldRect(sv->gameObject()));
        barDrag_ = sv;
        // A press on the thumb keeps its offset, so the thumb does not jump. A press elsewhere on
        // the bar takes it by its middle, and DragBar at once centres it on the pointer.
        barGrab_ = thumb.Contains(p.x, p.y) ? p.y - thumb.y : thumb.h / 2;
        DragBar(p.y);
        return;
    }
    pressed_ = TargetAt(root, p, touch);
    // A control that has only just appeared (a double click onto a new panel) takes no click yet.
    if (pressed_ && !guard_.Settled(pressed_, Time::unscaledTime)) pressed_ = nullptr;
    // The old field loses the focus before the new one gets it below; a press on the focused field
    // itself leaves it alone.
    if (focused_ && (!pressed_ || pressed_->GetComponent<InputField>() != focused_)) Unfocus();
    if (pressed_ && IsInteractable(pressed_)) {
        if (auto* s = pressed_->GetComponent<Slider>()) {
            dragging_ = s;
            SetSliderFromPointer(p.x);
        }
        if (auto* f = pressed_->GetComponent<InputField>()) Focus(f);
    }
}

void InputRouter::ReleaseAt(GameObject* root, Vec2 p, bool touch) {
    buttonHeld_ = false;
    GameObject* target = TargetAt(root, p, touch);
    // A click needs the press and the release on the same control, so sliding off before letting
    // go cancels it. Whether it is interactable is asked again, since that can change while the
    // button is held.
    if (target && target == pressed_ && !dragging_ && !barDrag_ && IsInteractable(target)) {
        if (auto* b = target->GetComponent<Button>())
            b->Click();
        else if (auto* t = target->GetComponent<Toggle>())
            t->Click();
    }
    // Cleared after the test above, which still needs to know whether a slider or a bar was being
    // dragged.
    pressed_ = nullptr;
    dragging_ = nullptr;
    barDrag_ = nullptr;
}

// The tooltip under the pointer: of the topmost object there that carries one (an object that takes no pointer of
// its own, such as a group of the top bar, counts when the pointer is over it). A text cut short with "…" shows its
// whole text.
InputRouter::TipAt InputRouter::TooltipAt(GameObject* root, Vec2 p) const {
    GameObject* hit = HitTest(root, p.x, p.y);
    TipAt found;
    if (!hit) return found;
    // Searches downwards first, for objects that HitTest passes over, then up through the parents.
    // The upward loop ends before the root, whose own tooltip is not used.
    FindTooltipBelow(hit, p, found);
    if (found.owner) return found;
    for (GameObject* o = hit; o && o->parent(); o = o->parent())
        if (auto* tip = o->GetComponent<Tooltip>(); tip && !tip->text.empty()) return {o, tip->text};
    return found;
}

// A later find replaces an earlier one, so a deeper or later drawn object wins. Children are
// searched even when the point is outside their parent's box, as they may reach beyond it.
void InputRouter::FindTooltipBelow(GameObject* o, Vec2 p, TipAt& found) const {
    for (auto& child : o->children()) {
        if (!child->activeSelf() || child->isDestroyed()) continue;
        const Rect r = Intersect(WorldRect(child.get()), WorldClip(child.get()));
        if (r.Contains(p.x, p.y)) {
            // A tooltip of the object's own goes before the full text of a shortened one. Text
            // that grows with its content (fitHeight) is left out.
            if (auto* tip = child->GetComponent<Tooltip>(); tip && !tip->text.empty())
                found = {child.get(), tip->text};
            else if (auto* t = child->GetComponent<Text>();
                     t && !t->fitHeight && !t->text.empty() &&
                     text_layout::Fit(t->text, {child->rect.w, child->rect.h, t->wrap, !t->ellipsis}, t->size,
                                      [this](float px) { return textures_.AdvanceAt(px); })
                         .cut)
                found = {child.get(), t->text};
        }
        FindTooltipBelow(child.get(), p, found);
    }
}

// ---------------------------------------------------------------- events
void InputRouter::HandleEvent(const SDL_Event& e, const std::vector<ScrollView*>& shownViews) {
    // Handled before the scene is looked up, so leaving the window is noted even with no active
    // scene.
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointerInside_ = false;
        return;
    }
    Scene* scene = SceneManager::Active();
    if (!scene) return;
    GameObject* root = scene->root();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            pointer_ = ToReference(e.button.x, e.button.y), pointerInside_ = true;
            hoverSince_ = Time::unscaledTime;  // a click hides the tooltip until the pointer rests again
            if (e.button.button == SDL_BUTTON_LEFT)
                PressAt(root, pointer_, shownViews, e.button.which == SDL_TOUCH_MOUSEID);
            // Checked after PressAt, which may have given the touch to a slider or a scroll bar;
            // those follow the finger themselves, and it must not scroll the view as well.
            if (e.button.which == SDL_TOUCH_MOUSEID && !dragging_ && !barDrag_)
                finger_ = {
                    true, false, pointer_, pointer_, ScrollViewAt(root, pointer_, shownViews), Time::unscaledTime};
            break;
        case SDL_MOUSEMOTION:
            pointer_ = ToReference(e.motion.x, e.motion.y), pointerInside_ = true;
            if (dragging_) SetSliderFromPointer(pointer_.x);
            if (barDrag_) DragBar(pointer_.y);
            if (finger_.down && e.motion.which == SDL_TOUCH_MOUSEID) {
                // From (100, 100) to (108, 109) is about 12.04, just past the limit. It stays a
                // drag until the finger lifts, even if it comes back, and with pressed_ cleared
                // the release clicks nothing.
                if (!finger_.dragging &&
                    std::hypot(pointer_.x - finger_.start.x, pointer_.y - finger_.start.y) > kFingerSlop)
                    finger_.dragging = true, pressed_ = nullptr;
                // The content follows the finger: moving up from 300 to 280 scrolls by 20. `last`
                // is also kept up to date before the limit is passed, so the view does not jump by
                // the distance already covered.
                if (finger_.dragging && finger_.view) finger_.view->ScrollBy(finger_.last.y - pointer_.y);
                finger_.last = pointer_;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            pointer_ = ToReference(e.button.x, e.button.y);
            if (finger_.down && e.button.which == SDL_TOUCH_MOUSEID) {
                // Has to come before finger_ is reset, which loses the start time, and before
                // ReleaseAt, which would click.
                if (!finger_.dragging && Time::unscaledTime - finger_.since >= kTooltipDelay) pressed_ = nullptr;
                finger_ = {};
            }
            if (e.button.button == SDL_BUTTON_LEFT) ReleaseAt(root, pointer_, e.button.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_MOUSEWHEEL: {
            const Vec2 at = ToReference(e.wheel.mouseX, e.wheel.mouseY);
            // SDL reports reversed values for a flipped wheel; negating brings them back. One
            // notch up then scrolls by -60, towards the top, and half a notch by -30.
            const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            if (ScrollView* sv = ScrollViewAt(root, at, shownViews)) sv->ScrollBy(-notches * kWheelStep);
            break;
        }
        case SDL_KEYDOWN: {
            // A key held down counts as one press.
            if (e.key.repeat) break;
            const KeyCode key = KeyOf(e.key.keysym.sym);
            if (focused_ && key == KeyCode::Escape) {
                Unfocus();  // Esc leaves the field, keeping what was typed, and reaches the dialog too
            } else if (focused_ && key != KeyCode::F11) {
                break;  // the field takes the keys; Enter comes back from it once the text is in
            }
            if (key != KeyCode::None) Input::PressKey(key);
            break;
        }
        default: break;
    }
}
