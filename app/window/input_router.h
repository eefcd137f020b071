// The player's input to the scene's widgets: a click goes to the topmost active, interactable control under the
// pointer (a control that has only just appeared takes none yet; a tap that lands on none goes to the nearest
// within a fingertip's reach), a slider or a scroll bar follows the pointer while the button is held, the wheel or
// a finger's drag scrolls the scroll view under it, keys reach the game's keyboard, and the focused input field
// takes the typing. It also finds the tooltip of what the pointer rests on.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/window/appearance_guard.h"
#include "app/window/game_window.h"
#include "app/window/screen_map.h"
#include "app/window/textures_and_fonts.h"
#include "engine/object.h"
#include "engine/widgets.h"

class InputRouter {
public:
    InputRouter(const ScreenMap& map, const GameWindow& window, TexturesAndFonts& textures)
        : map_(map), window_(window), textures_(textures) {}

    // An event of SDL, for the widgets of the active scene: `shownViews` are the scroll views drawn in the last
    // frame, in draw order (the wheel and the scroll bars reach the topmost one under the pointer).
    void HandleEvent(const SDL_Event& e, const std::vector<ScrollView*>& shownViews);
    // Before a frame is drawn: a focused field that went away leaves the focus; the control and the tooltip under
    // the pointer are found.
    void BeginFrame(GameObject* root);
    // Notes what is on screen after a game frame (see AppearanceGuard).
    void Track(GameObject* root);
    // A scene change destroyed the widgets followed.
    void ForgetScene();

    GameObject* hover() const { return hover_; }      // the control under the pointer
    GameObject* pressed() const { return pressed_; }  // the control the button went down on
    bool DraggingBar(const ScrollView* sv) const { return barDrag_ == sv; }
    InputField* focused() const { return focused_; }
    // The tooltip to show now and the pointer it goes beside; null while there is none, the button is held or the
    // pointer has not rested long enough.
    const std::string* TooltipToShow() const;
    // Seconds until the tooltip under the resting pointer shows; infinity when none is waiting to.
    double SecondsToTooltip() const;
    Vec2 pointer() const { return pointer_; }

    // The focused field as a text entry of ImGui over its box `r` (text inside `inner`), with the font of its size.
    void EditFocused(InputField* f, const Rect& inner, const Rect& r);

private:
    Vec2 ToReference(int x, int y) const { return map_.ToReference(window_.ToPixels(x, y)); }
    void Focus(InputField* f);
    void Unfocus();
    void SetSliderFromPointer(float refX);
    ScrollView* ScrollViewAt(GameObject* root, Vec2 p, const std::vector<ScrollView*>& shownViews) const;
    bool OnScrollBar(const ScrollView* sv, Vec2 p) const;
    void DragBar(float refY);
    // The reach of a tap in reference pixels: kTouchReachPoints of the window at its scale now.
    float TouchReach() const;
    // The control a press at `p` reaches: the one under it, or for a tap (`touch`) on none the nearest within reach.
    GameObject* TargetAt(GameObject* root, Vec2 p, bool touch) const;
    void PressAt(GameObject* root, Vec2 p, const std::vector<ScrollView*>& shownViews, bool touch);
    void ReleaseAt(GameObject* root, Vec2 p, bool touch);
    struct TipAt {
        GameObject* owner = nullptr;
        std::string text;
    };
    TipAt TooltipAt(GameObject* root, Vec2 p) const;
    void FindTooltipBelow(GameObject* o, Vec2 p, TipAt& found) const;

    const ScreenMap& map_;
    const GameWindow& window_;
    TexturesAndFonts& textures_;

    Vec2 pointer_{-1, -1};  // reference pixels, from the latest mouse event
    bool pointerInside_ = false;
    bool buttonHeld_ = false;
    GameObject* pressed_ = nullptr;  // the control under the pointer when the button went down
    Slider* dragging_ = nullptr;
    ScrollView* barDrag_ = nullptr;  // a scroll bar being dragged
    float barGrab_ = 0;              // where on the thumb it was taken (reference pixels from its top)
    InputField* focused_ = nullptr;
    bool focusNew_ = false;
    std::string editBuffer_;
    GameObject* hover_ = nullptr;
    GameObject* tooltipOwner_ = nullptr;
    std::string tooltipText_;
    double hoverSince_ = 0;
    AppearanceGuard guard_;
    // A finger on a touch screen (SDL hands its touches on as the mouse): moved past a few pixels it scrolls the
    // view it went down on and clicks nothing; held still it shows the tooltip, and lifted after that clicks nothing.
    struct Finger {
        bool down = false, dragging = false;
        Vec2 start, last;
        ScrollView* view = nullptr;
        double since = 0;
    } finger_;
};
