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
