/*
 * Moves the global clock on by one frame: a pause or a time scale of 0 holds scaled time still,
 * while real time and the frame count go on.
 */
#include "engine/time.h"

float Time::timeScale = 1.0f;
bool Time::paused = false;
float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
long long Time::frameCount = 0;

void Time::Advance(float unscaledSeconds) {
    unscaledDeltaTime = unscaledSeconds;
    deltaTime = paused ? 0.0f : unscaledSeconds * timeScale;
    time += deltaTime;
    unscaledTime += unscaledSeconds;
    ++frameCount;
}

void Time::Reset() {
    timeScale = 1.0f;
    paused = false;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = 0.0;
    frameCount = 0;
}
