// The window: SDL2 with Dear ImGui on SDL_Renderer. Each frame it draws the active scene's object tree
// (children over parents, later siblings over earlier ones) scaled from 1280x720 to the window with
// letterboxing, routes a click to the topmost active, interactable widget under the pointer, and sends text
// entry to the focused input field.
//
// Each frame's picture is built, but it reaches the screen only when it differs from the picture there, at most
// once per display interval (see RedrawPolicy): nothing in the game has to say that it changed.
//
// It is made of four parts of one job each: the window (game_window.h), the textures and fonts the frame draws
// from (textures_and_fonts.h), the input and focus (input_router.h) and the painting of the tree (painting.h).
// A frame goes: events to the window and the input, the game's frame, then what is under the pointer, the
// painting, and the present.
#pragma once

#include <memory>
#include <string>

class FrontEnd {
public:
    FrontEnd();
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Opens the window and its renderer (with SDL_VIDEODRIVER=offscreen no display is needed), reading the font
    // file meanwhile: before the first scene is built, so that the scene's save can be read meanwhile too.
    bool Open(std::string* error);
    // Once the first scene is built: the font atlas of its texts, the pictures of its first frame and ImGui. Opens
    // the window first when Open was not called.
    bool Init(std::string* error);
    // Handles pending window events; false once the player closed the window.
    bool PumpEvents();
    // Builds the picture of the active scene (nothing reaches the screen).
    void Render();
    // Builds the picture and presents it if it differs from the one on screen and the display is ready for it.
    void Draw();
    // One whole frame: events, game frame of `seconds`, drawing. False once the window was closed.
    bool RunFrame(float seconds);
    // Seconds between two frames of the display (1/60 when it does not say).
    double FrameInterval() const;
    // Seconds the loop may sleep after this frame, waiting for an event: 0 while the picture changes (an animation, a
    // fade, a panel moving), a field has the keyboard or the tree changed; once it has stood still for a few frames,
    // until the game's next due moment or a tooltip's delay, at most a quarter of a second (an update that counts
    // time for itself is looked at that often).
    double IdleSeconds() const;
    // Sleeps `seconds`, or until an event comes if that is sooner.
    void WaitForEvent(double seconds) const;
    // Frames presented since the window opened.
    long long presentedFrames() const;
    // Draws the current frame, presents it and saves it as PNG.
    bool SaveScreenshot(const std::string& file, std::string* error);
    // As the player's mouse would: moves the pointer to a point of the 1280x720 screen, then turns the wheel
    // there by `wheelNotches` (positive: away from the player, toward the top). Handled in the next frame.
    void PushPointer(float refX, float refY, float wheelNotches);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
