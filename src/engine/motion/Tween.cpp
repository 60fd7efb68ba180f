/*
 * Writes settings through a handle into the running tween, where the runner finds them at its next
 * step. `Kill` only marks the tween, and the runner removes it later. A `Sequence` runs nothing
 * itself: it adds to delays, which count from each tween's own creation, so its tweens should be
 * made together.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Log.h"
#include "engine/motion/TweenRunner.h"

namespace VEY {
namespace {

// Takes the handle by value, so the waiting routine keeps its own after the caller's is gone.
Routine WaitFor(Tween tween) {
    while (tween.IsRunning()) co_await NextFrame();
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    if (run_) run_->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (run_) run_->delay = seconds;
    return *this;
}

Tween Tween::Looped(int times, Loop loop) const {
    if (run_) {
        run_->loops = times;
        run_->loop = loop;
    }
    return *this;
}

Tween Tween::OnStart(std::function<void()> action) const {
    if (run_) run_->onStart = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (run_) run_->onComplete = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    return run_ && run_->IsRunning();
}

void Tween::Kill() const {
    if (run_) run_->ended = true;
}

void Tween::Complete() const {
    if (IsRunning() && run_->loops != kForever) Log::Guard([this] { run_->Seek(run_->Length()); });
}

Routine Tween::Finished() const {
    return WaitFor(*this);
}

void KillTweens(const Object& target) {
    for (const Tween& tween : World::Use<TweenRunner>().TweensOn(target)) tween.Kill();
}

void CompleteTweens(const Object& target) {
    // Walks a separate list of handles, as callbacks may add tweens to the runner.
    for (const Tween& tween : World::Use<TweenRunner>().TweensOn(target)) tween.Complete();
}

Sequence& Sequence::Then(Tween tween) {
    lastStart_ = end_;
    return With(tween);
}

// Reads delay and length now, so set the delay and the loops beforehand. After a `Then` of 0.1 s
// and a `Wait` of 0.2 s, the next `Then` adds 0.3 s.
Sequence& Sequence::With(Tween tween) {
    if (!tween.IsRunning()) return *this;
    RunningTween& run = *tween.run_;
    run.delay += lastStart_;
    end_ = std::max(end_, run.delay + static_cast<float>(run.Length()));
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    end_ += seconds;
    return *this;
}

}  // namespace VEY
