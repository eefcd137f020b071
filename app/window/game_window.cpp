/*
 * Makes the SDL window and its renderer and puts the frames ImGui has built on screen. StartVideo,
 * LoadPlacement and Open run in that order; then each frame takes its events, applies the screen
 * mode and ends in PresentIfChanged, and SaveState comes before Close. Two records describe the
 * picture on screen: `redraw_` decides whether a frame is presented, and `damage_` which parts of
 * it the software renderer draws. Both are updated after a present and forgotten together, since a
 * stale one would leave old pixels standing.
 */
#include "app/window/game_window.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <string_view>

#include "app/window/draw_commands.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/language.h"

namespace {
constexpr SDL_Color kBackground{24, 20, 18, 255};  // around the letterboxed picture

// The displays' usable areas, which the remembered place and size must fit (a smaller screen than last time, a
// damaged preferences file).
std::vector<WindowState::Area> Displays() {
    std::vector<WindowState::Area> areas;
    // A negative count, SDL's answer on failure, skips the loop and leaves the list empty.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    return areas;
}
}  // namespace

bool GameWindow::StartVideo(std::string* error) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");  // Chinese input methods show their candidate window
    // SDL reads this hint as each texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Needs the video started, for the displays, and must run before Open, which takes the window's
// place and size from `windowed_`.
void GameWindow::LoadPlacement() { windowed_ = WindowState::Load().FitTo(Displays()); }

bool GameWindow::Open(bool software, std::string* error) {
    const WindowState& at = windowed_;
    window_ = SDL_CreateWindow(Tr("App_WindowTitle").c_str(), at.hasPosition ? at.x : SDL_WINDOWPOS_CENTERED,
                               at.hasPosition ? at.y : SDL_WINDOWPOS_CENTERED, at.width, at.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, WindowState::kMinWidth, WindowState::kMinHeight);
    // The saved mode goes through Screen, so the start and every later switch share the comparison
    // in ApplyScreenMode.
    Screen::SetFullScreen(windowed_.fullScreen);
    ApplyScreenMode();
    if (software) {
        // Its frames go to the window as they are, not through an OpenGL texture SDL would make for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Each try runs only if those before it made nothing: with `software` set the order is
    // software, accelerated, software again; otherwise accelerated, then software.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read from the renderer that was made, not from the request, because the tries above may end
    // with the other kind; FrontEnd::Init compares the two and chooses its fonts again.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Debug::Log(std::string("renderer: ") + (info.name ? info.name : "?"));
    if (info.name && std::string_view(info.name).starts_with("opengl") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        flushFrames_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    systemWaits_ = video == "x11" || video == "wayland" || video == "windows" || video == "cocoa";
    SDL_DisplayMode mode{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    // SDL gives a rate of 0 when it does not know it; the interval then stays as it was. 60 Hz
    // gives 1/60 of a second.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        redraw_.SetInterval(1.0 / mode.refresh_rate);
    SDL_StopTextInput();
    return true;
}

void GameWindow::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) return HandleWindowEvent(e.window);
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) ForgetShown();
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        // While this is false FrontEnd::Draw neither builds nor presents a frame.
        case SDL_WINDOWEVENT_MINIMIZED: visible_ = false; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
            visible_ = true;
            ForgetShown();  // what was on screen may be gone
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED: {
            // The window manager may have left full screen by itself: the game's mode follows.
            const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
            // Both values change together, or the next ApplyScreenMode would see a difference and
            // undo what the window manager did.
            if (full != appliedFullScreen_) Screen::SetFullScreen(appliedFullScreen_ = full);
            RememberWindow();
            break;
        }
        default: break;
    }
}

void GameWindow::RememberWindow() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // Only the plain window's geometry is kept: with a 1280x720 window maximized, these flags
    // leave 1280x720 stored as the size to return to.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    windowed_.hasPosition = true;
}

void GameWindow::ApplyScreenMode() {
    const bool want = Screen::fullScreen();
    if (want == appliedFullScreen_) return;
    if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Debug::LogWarning(std::string("cannot change the full-screen mode: ") + SDL_GetError());
    // Set even after a failure, so that a refused switch is not tried and logged again every
    // frame.
    appliedFullScreen_ = want;
}

// Window points and output pixels differ on high-density displays: with a window 1280 wide and an
// output of 2560, x = 100 becomes 200. The lower bound of 1 avoids a division by zero.
ImVec2 GameWindow::ToPixels(int x, int y) const {
    int ww = 1, wh = 1, rw = 1, rh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &rw, &rh);
    return {x * static_cast<float>(rw) / std::max(1, ww), y * static_cast<float>(rh) / std::max(1, wh)};
}

// The inverse of ToPixels, cut to whole points: in that same window pixel 201 gives 100.5, so 100.
SDL_Point GameWindow::ToPoint(ImVec2 pixel) const {
    int ww = 1, wh = 1, rw = 1, rh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &rw, &rh);
    return {static_cast<int>(pixel.x * ww / std::max(1, rw)), static_cast<int>(pixel.y * wh / std::max(1, rh))};
}

// Draws the whole frame without presenting it. With a shade, KeepUnder records the pieces that
// Find last noted, so Find must already have run on this same frame.
void GameWindow::Submit(const DrawPlace* shade) {
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // for the shapes drawn without a texture
    if (!shade || !Picture()) return DrawCommands(renderer_, *ImGui::GetDrawData(), nullptr, Picture());
    under_.DrawKeeping(renderer_, *ImGui::GetDrawData(), Picture(), *shade);
    damage_.KeepUnder();
}

// Asked for anew each time, because SDL replaces the window's surface when the size changes. Null
// means that the renderer is not a software one.
SDL_Surface* GameWindow::Picture() const { return software_ ? SDL_GetWindowSurface(window_) : nullptr; }

// With the damage forgotten too, Find returns false and the next software frame is not patched
// onto a picture that may be gone.
void GameWindow::ForgetShown() {
    redraw_.Forget();
    damage_.Forget();
}

void GameWindow::Present() {
    SDL_RenderPresent(renderer_);
    ++presents_;
    // An offscreen window's OpenGL never swaps, so nothing hands the frames to the (software) driver: each
    // frame's work would pile up in memory.
    if (flushFrames_) flushFrames_();
}

double GameWindow::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// For the software renderer Find runs first in any case, since FindUnder, Shade and KeepUnder all
// read the frame it notes. Then the first way that works is taken: the damaged rectangles, the
// picture kept under the shade, or the whole frame.
void GameWindow::PresentIfChanged() {
    const double now = Now();
    // A frame that is not yet due counts as changed, so RunFrame does not take it for a still one
    // and the loop stays awake to present it.
    unchanged_ = false;
    if (!redraw_.Due(now)) return;
    int w = 0, h = 0;
    OutputSize(&w, &h);
    unchanged_ = !redraw_.Differs(*ImGui::GetDrawData(), w, h);
    if (unchanged_) return;
    // The software renderer's picture stays from one present to the next: only what changed is drawn again.
    // While the shade alone changes (the day and night fading), the picture kept under it is drawn over instead.
    if (software_ && damage_.Find(*ImGui::GetDrawData(), w, h, &damaged_))
        RedrawWithin(renderer_, *ImGui::GetDrawData(), damaged_, kBackground, Picture());
    else if (software_ && damage_.FindUnder(&damaged_) &&
             under_.DrawOver(renderer_, *ImGui::GetDrawData(), Picture(), *damage_.Shade(), damaged_, kBackground))
        damage_.KeepUnder();
    else
        Submit(software_ ? damage_.Shade() : nullptr);
    Present();
    redraw_.Shown(now);
    // Makes this frame the one the next Find compares with. Frames that return early above never
    // get here, so the record keeps matching the screen.
    if (software_) damage_.Keep();
}

void GameWindow::WaitForEvent(double seconds) const {
    if (seconds <= 0) return;
    if (systemWaits_) {
        // With a null event SDL leaves what arrived in the queue, for PumpEvents to read.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
        return;
    }
    // Elsewhere (the offscreen and dummy drivers) SDL would look for events every millisecond: this looks once a
    // display interval.
    const double end = Now() + seconds;
    // The time left is measured again each round, as a delay may overrun. Stopping at a
    // millisecond keeps the delay from being cut to 0: at 1/60 of a second each one is 16 ms.
    for (double left = seconds; left > 0.001; left = end - Now()) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        SDL_Delay(static_cast<Uint32>(std::min(left, redraw_.interval()) * 1000));
    }
}

bool GameWindow::SaveFrame(const std::string& file, std::string* error) {
    Submit();
    int w = 0, h = 0;
    OutputSize(&w, &h);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    // Read before Present, after which the back buffer's contents are no longer defined.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
        *error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    Present();
    redraw_.Differs(*ImGui::GetDrawData(), w, h);
    redraw_.Shown(Now());
    // Called for what it notes, not for its answer: Keep swaps in the list Find builds, and
    // without this call would record an earlier frame as shown.
    damage_.Find(*ImGui::GetDrawData(), w, h, &damaged_);
    damage_.Keep();
    if (!stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4)) {
        *error = "cannot write " + file;
        return false;
    }
    return true;
}

void GameWindow::SaveState() const {
    // A start that failed before the window was made leaves the saved state untouched.
    if (!window_) return;
    WindowState state = windowed_;
    state.fullScreen = Screen::fullScreen();
    state.Save();
}

void GameWindow::Close() {
    // The renderer goes before the window it draws to; either may be null after a failed Open.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}
