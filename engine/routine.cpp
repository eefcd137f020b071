#include "engine/routine.h"

coroutines::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Scaled;
    remaining = Countdown(w.seconds);
    return {};
}
coroutines::suspend_always Routine::promise_type::await_transform(WaitForUnscaledSeconds w) {
    wait = WaitKind::Unscaled;
    remaining = Countdown(w.seconds);
    return {};
}
coroutines::suspend_always Routine::promise_type::await_transform(NextFrame) {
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
            if (!p.remaining.Advance(scaledDelta)) return true;
            break;
        case WaitKind::Unscaled:
            if (!p.remaining.Advance(unscaledDelta)) return true;
            break;
        case WaitKind::Frame:
        case WaitKind::None: break;
    }
    ResumeAndCheck(frame);
    return !done();
}
