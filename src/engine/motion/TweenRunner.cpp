/*
 * Owns the running tweens and moves them by the clock. `Add` stamps a tween, `Advance` turns the
 * time since its delay into a call of `Seek`, and `Seek` works out the round and the progress from
 * that time, not from summed steps. Ended tweens are erased only after the loop, so callbacks may
 * add or end tweens during it.
 */
#include "engine/motion/TweenRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace VEY {

bool RunningTween::IsRunning() const {
    return !ended && owner && target && !target->IsDoomed() && !owner->Self().IsDoomed();
}

void RunningTween::Seek(double seconds) {
    if (!std::exchange(begun, true)) {
        if (onStart) onStart();
        // `onStart` may have killed the tween or doomed its target.
        if (!IsRunning()) return;
        Begin();
    }

    const bool over = duration <= 0 || (loops != kForever && seconds + Time::kSlack >= Length());
    const double rounds = over ? std::max(loops, 1) : std::max(seconds, 0.0) / duration;
    // With 2 s and 3 loops, second 5 gives 2.5 rounds: round 2, t = 0.5. At the end, 3 rounds must
    // read as round 2 with t = 1, not as the start of another.
    const int round = static_cast<int>(rounds) - (over ? 1 : 0);
    const auto t = static_cast<float>(rounds - round);
    const bool backwards = loop == Loop::Yoyo && round % 2 == 1;

    // Set first, so that a `Complete` from within the callback does nothing.
    ended = over;
    Apply(Evaluate(ease, backwards ? 1 - t : t));
    if (over && onComplete) std::exchange(onComplete, {})();
}

Tween TweenRunner::Add(std::unique_ptr<RunningTween> tween) {
    tween->createdAt = Time::Now();
    tween->createdInFrame = Time::Frame();
    return Tween(*tweens_.emplace_back(std::move(tween)));
}

void TweenRunner::Advance() {
    // Counted, not iterated: callbacks add tweens.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        RunningTween& tween = *tweens_[i];
        tween.ended = !tween.IsRunning();
        const double seconds = Time::Now() - tween.createdAt - tween.delay;
        if (tween.ended || seconds < -Time::kSlack || tween.createdInFrame == Time::Frame()) continue;
        try {
            tween.Seek(seconds);
        } catch (const std::exception& failure) {
            // Ends only the tween that failed; the loop goes on with the others.
            tween.ended = true;
            Log::ReportException(failure.what());
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
}

std::vector<Tween> TweenRunner::TweensOn(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& tween : tweens_) {
        if (tween->target.Get() == &target) found.emplace_back(*tween);
    }
    return found;
}

}  // namespace VEY
