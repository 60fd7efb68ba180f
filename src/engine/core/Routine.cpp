/*
 * Links an awaited routine to its caller and to the run they share, so that
 * `RoutineRunner::Resume` finds the innermost one to continue, and notes in the run when a wait is
 * over.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineRunner.h"

namespace VEY {

void Routine::await_suspend(Frame caller) {
    promise_type& promise = frame_.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->innermost = frame_;
}

void Routine::await_resume() const {
    // Passes the awaited routine's failure on, so that the caller can catch it at its `co_await`.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Seconds::await_suspend(Routine::Frame waiter) const {
    RunningRoutine& run = *waiter.promise().run;
    run.waiting = true;
    run.wakeTime = Time::Now() + duration;
    // Holds back a wait of 0 seconds, which is already due, until a later frame.
    run.waitingSinceFrame = Time::Frame();
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::IsRunning() const {
    return run_ && RoutineRunner::IsRunning(*run_);
}

void RoutineHandle::Stop() const {
    if (run_) run_->ended = true;
}

}  // namespace VEY
