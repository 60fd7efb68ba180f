#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace VEY {

struct RunningRoutine;

/// A coroutine that the frame loop drives. Calling one only prepares it: hand it to `Component::Run`, or
/// `co_await` it from another routine, which then goes on when it has ended.
///
/// Take parameters by value, and hold a `Ref` to anything but `this` across a wait. Never make a capturing
/// lambda a routine: its captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* run = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// `co_await Seconds(0.05f);` waits that much game time, and at least until the next frame.
struct [[nodiscard]] Seconds {
    explicit Seconds(float duration) : duration(duration) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

    float duration;
};

/// `co_await NextFrame();`
inline Seconds NextFrame() {
    return Seconds(0);
}

/// `co_await Until([&] { return loaded; });` asks at once and then every frame.
/// Capture by reference: g++ 12 destroys captured copies in a `co_await` expression twice.
Routine Until(std::function<bool()> condition);

/// Refers to a routine that was started; empty once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> run) : run_(run) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> run_;
};

}  // namespace VEY
