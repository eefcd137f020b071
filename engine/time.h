// Global game time. The front end or the headless runner advances it once per frame.
#pragma once

class Time {
public:
    static float timeScale;  // 0 stops scaled time (modal panels pause the game this way)
    // The player's pause: while set, scaled time stands still whatever the time scale says, so a panel that
    // sets the scale back to 1 when it closes does not resume a game the player paused.
    static bool paused;
    static float deltaTime;          // scaled duration of the current frame
    static float unscaledDeltaTime;  // real duration of the current frame
    static double time;              // scaled seconds since start
    static double unscaledTime;      // real seconds since start
    static long long frameCount;

    // Starts a new frame of `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    static void Reset();
};

// What is left of a wait, fed with frame durations. The wait is over once less than a millionth of its length
// remains: the float frame durations and the float length are rounded, and that rounding must not cost a wait
// that is a whole number of frames long (0.1 s at 60 frames a second) an extra frame.
class Countdown {
public:
    Countdown() = default;
    explicit Countdown(float seconds) : remaining_(seconds), slack_(seconds > 0 ? seconds * 1e-6 : 0.0) {}
    // A wait that begins `late` seconds after its due moment (the overshoot of the wait before it).
    Countdown(float seconds, double late) : Countdown(seconds) { remaining_ -= late; }
    // Takes one frame's duration off; true once the wait is over.
    bool Advance(float seconds) {
        remaining_ -= seconds;
        return over();
    }
    bool over() const { return remaining_ <= slack_; }
    // How much more time it takes to be over (0 once it is).
    double left() const { return remaining_ > slack_ ? remaining_ - slack_ : 0.0; }
    // How far past its end the wait has run (0 while it is not over).
    double overshoot() const { return remaining_ < 0 ? -remaining_ : 0.0; }

private:
    double remaining_ = 0;
    double slack_ = 0;
};
