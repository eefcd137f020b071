// When the window is redrawn. The front end builds the picture of every frame as ImGui draw lists (cheap: no
// pixels), and this says whether it has to reach the screen: only when it differs from the picture already
// there, and never more often than the display shows frames.
//
// Whatever is drawn counts, so nothing has to announce a change: a widget's new text, colour, fill or place, a
// scroll, a tooltip that appears after its delay, the blinking caret of a field, a new widget kind drawn by the
// front end — each changes the draw lists and so the picture. The only change it cannot see is new pixels in a
// texture that keeps its id; whoever replaces pixels that way calls Forget().
#pragma once

#include <imgui.h>

#include <string>

class RedrawPolicy {
public:
    // `interval`: seconds between two frames of the display.
    explicit RedrawPolicy(double interval = 1.0 / 60) : interval_(interval) {}
    void SetInterval(double seconds) { interval_ = seconds; }
    double interval() const { return interval_; }

    // Whether a present at `now` (seconds) keeps to the display's rate: on average at most one per interval,
    // with a little slack for a frame that comes a moment early, and no burst after a pause.
    bool Due(double now) const { return now + kSlack * interval_ >= nextPresent_; }
    // Whether the frame built into `data` (for an output of `width` x `height` pixels) differs from the picture
    // on screen. Keeps the frame, so that Shown() can make it the picture on screen.
    bool Differs(const ImDrawData& data, int width, int height);
    // The frame last passed to Differs() was presented at `now`.
    void Shown(double now);
    // The picture on screen is unknown (the window was exposed or resized, the font atlas was rebuilt): the
    // next frame is presented whatever it holds.
    void Forget() { shown_.clear(); }

private:
    static constexpr double kSlack = 0.1;  // of an interval
    double interval_;
    double nextPresent_ = 0;
    std::string shown_;     // the draw data of the picture on screen, as bytes; empty: unknown
    std::string building_;  // the same of the frame last built
};
