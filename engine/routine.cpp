#include "engine/routine.h"

#include <limits>

namespace {
// Resumes of one routine in one frame while its waits keep falling due (a frame far longer than its waits).
constexpr int kMaxResumesPerFrame = 64;
}  // namespace

coroutines::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Scaled;
    remaining = Countdown(w.seconds, lateKind == WaitKind::Scaled ? late : 0.0);
    lateKind = WaitKind::None;
    return {};
}
coroutines::suspend_always Routine::promise_type::await_transform(WaitForUnscaledSeconds w) {
    wait = WaitKind::Unscaled;
    remaining = Countdown(w.seconds, lateKind == WaitKind::Unscaled ? late : 0.0);
    lateKind = WaitKind::None;
    return {};
}
coroutines::suspend_always Routine::promise_type::await_transform(NextFrame) {
    lateKind = WaitKind::None;
    wait = WaitKind::Frame;
    remaining = Countdown();
    return {};
}

void Routine::Begin(long long frame) {
    if (done()) return;
    ResumeAndCheck(frame);
}

void Routine::ResumeAndCheck(long long frame) {
    auto& p = handle_.promise();
    p.wait = WaitKind::None;
    handle_.resume();
    p.suspendedFrame = frame;
    if (p.error) {
        auto error = p.error;
        p.error = nullptr;
        Reset();
        std::rethrow_exception(error);
    }
}

bool Routine::Step(float scaledDelta, float unscaledDelta, long long frame) {
    if (done()) return false;
    auto& p = handle_.promise();
    // A wait begun in this frame counts from the next one.
    if (p.suspendedFrame >= frame) return true;
    switch (p.wait) {
        case WaitKind::Scaled:
            // No scaled wait ends while scaled time stands, not even one that took over a lateness.
            if (scaledDelta <= 0 || !p.remaining.Advance(scaledDelta)) return true;
            break;
        case WaitKind::Unscaled:
            if (!p.remaining.Advance(unscaledDelta)) return true;
            break;
        case WaitKind::Frame:
        case WaitKind::None: break;
    }
    for (int resumes = 0; resumes < kMaxResumesPerFrame; ++resumes) {
        const WaitKind ended = p.wait;
        p.lateKind = ended;
        p.late = p.remaining.overshoot();
        ResumeAndCheck(frame);
        if (done()) return false;
        p.lateKind = WaitKind::None;
        // The next wait already fell due inside this frame (only a wait that took over a lateness can), unless
        // what the routine did stopped scaled time.
        const bool scaledRuns = Time::timeScale > 0 && !Time::paused;
        if (p.wait == WaitKind::Frame || p.wait == WaitKind::None || !p.remaining.over() ||
            (p.wait == WaitKind::Scaled && !scaledRuns))
            break;
    }
    return true;
}

double Routine::SecondsToResume() const {
    if (done()) return std::numeric_limits<double>::infinity();
    const auto& p = handle_.promise();
    switch (p.wait) {
        case WaitKind::Scaled: {
            const double scale = Time::paused ? 0.0 : Time::timeScale;
            return scale > 0 ? p.remaining.left() / scale : std::numeric_limits<double>::infinity();
        }
        case WaitKind::Unscaled: return p.remaining.left();
        case WaitKind::Frame:
        case WaitKind::None: break;
    }
    return 0;
}
