// The game's window and its renderer: where it opens (the remembered size and place, fitted to the displays), full
// screen on and off, what the window manager tells of it, and handing frames to the screen, only those that differ
// from the picture there and at most once per display interval (see RedrawPolicy).
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/window/frame_damage.h"
#include "app/window/picture_under_shade.h"
#include "app/window/redraw_policy.h"
#include "app/window/window_state.h"

class GameWindow {
public:
    // SDL's video, with the hints the game's window wants.
    static bool StartVideo(std::string* error);
    // The remembered size and place, fitted to the displays there are now.
    void LoadPlacement();
    const WindowState& placement() const { return windowed_; }
    // Opens the window and its renderer: SDL's software renderer when `software` is asked for (else, or when it
    // cannot be made, an accelerated one, then any).
    bool Open(bool software, std::string* error);
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the renderer made is SDL's software renderer.
    bool software() const { return software_; }

    // Events of the window (shown, hidden, moved, resized) and of its renderer (its textures lost).
    void HandleEvent(const SDL_Event& e);
    // Full screen as the game's Screen says.
    void ApplyScreenMode();

    void OutputSize(int* w, int* h) const { SDL_GetRendererOutputSize(renderer_, w, h); }
    // A point of the window (as the mouse reports it) in the renderer's pixels, which a high-density display has
    // more of; and back.
    ImVec2 ToPixels(int x, int y) const;
    SDL_Point ToPoint(ImVec2 pixel) const;

    // The frame ImGui built, presented if it differs from the picture on screen and the display is ready for it.
    void PresentIfChanged();
    // The frame ImGui built, presented and saved as a PNG file.
    bool SaveFrame(const std::string& file, std::string* error);
    // The picture on screen is unknown: the next frame is presented whatever it holds.
    void ForgetShown();
    bool visible() const { return visible_; }
    // Whether the frame last built was the picture on screen already (false when it was presented, or when it came
    // too soon after the last present to be compared).
    bool unchanged() const { return unchanged_; }
    double FrameInterval() const { return redraw_.interval(); }
    // Sleeps `seconds`, or until an event comes if that is sooner.
    void WaitForEvent(double seconds) const;
    long long presentedFrames() const { return presents_; }

    // The size, place and full-screen state, kept for the next start.
    void SaveState() const;
    // The renderer and the window go (after everything made for the renderer).
    void Close();

private:
    void HandleWindowEvent(const SDL_WindowEvent& w);
    void RememberWindow();
    // Draws the whole frame over a clear; with `shade`, keeps the picture as it stands before the shade is blended.
    void Submit(const DrawPlace* shade = nullptr);
    // The surface the software renderer draws into (none for another renderer).
    SDL_Surface* Picture() const;
    void Present();
    static double Now();  // seconds

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    WindowState windowed_;  // the size and place of the window when it does not fill the screen
    bool appliedFullScreen_ = false;
    bool visible_ = true;
    bool unchanged_ = false;
    RedrawPolicy redraw_;
    FrameDamage damage_;  // where the frame differs from the picture on screen, when that picture stays (software)
    std::vector<SDL_Rect> damaged_;
    PictureUnderShade under_;          // the picture under the day and night shade (software)
    bool systemWaits_ = false;         // the video driver sleeps in the system until an event (a desktop's drivers do)
    void (*flushFrames_)() = nullptr;  // glFlush, where a present alone does not hand the frame to the driver
    long long presents_ = 0;
};
