// Routines: C++20 coroutines that wait scaled seconds, unscaled seconds or one frame.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; ... } }
//   StartCoroutine(Blink());
//
// A routine is owned by the Behaviour that started it and ends when that Behaviour is destroyed.
// Scaled waits stand still while the time scale is 0.
// A repeating wait keeps its pace: a wait begun as the one before it ends counts the time that one ran past its
// due moment, so fifty waits of 0.07 s take 3.5 s at any frame rate. When a frame is longer than the wait, the
// routine resumes as often in that frame as its waits fell due.
#pragma once

#include <exception>
#include <utility>

#include "engine/time.h"

#if __has_include(<coroutine>)
#include <coroutine>
namespace coroutines = std;
#else
// Emscripten 3.1.6 ships libc++ 13, which has the coroutine types only in std::experimental.
#include <experimental/coroutine>
namespace coroutines = std::experimental;
#endif

struct WaitForSeconds {
    float seconds;
};
struct WaitForUnscaledSeconds {
    float seconds;
};
struct NextFrame {};

class Routine {
public:
    enum class WaitKind { None, Scaled, Unscaled, Frame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        Countdown remaining;
        // While resuming after a timed wait: its kind and how far past its end it ran, for the next wait.
        WaitKind lateKind = WaitKind::None;
        double late = 0;
        long long suspendedFrame = -1;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{coroutines::coroutine_handle<promise_type>::from_promise(*this)}; }
        coroutines::suspend_always initial_suspend() noexcept { return {}; }
        coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        coroutines::suspend_always await_transform(WaitForSeconds w);
        coroutines::suspend_always await_transform(WaitForUnscaledSeconds w);
        coroutines::suspend_always await_transform(NextFrame);
    };
    using Handle = coroutines::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if its wait is over in this frame. Returns false once it has finished.
    // Rethrows an exception that escaped the routine body.
    bool Step(float scaledDelta, float unscaledDelta, long long frame);
    // Runs the routine up to its first wait.
    void Begin(long long frame);
    // Real seconds until its wait is over at the present time scale: 0 for a wait of a frame, infinity for a scaled
    // wait while scaled time stands (or a finished routine).
    double SecondsToResume() const;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    void ResumeAndCheck(long long frame);
    Handle handle_{};
};
