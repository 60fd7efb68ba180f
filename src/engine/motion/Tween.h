#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/motion/Ease.h"

namespace VEY {

class Object;
struct RunningTween;

enum class Loop { Restart, Yoyo };
constexpr int kForever = -1;

/// Refers to one change over time; every call on one that has ended does nothing.
///
///     Animate(card).MoveY(dockY, 0.7f).Eased(Ease::OutQuart).OnComplete([this] { Land(); });
///
/// A tween first moves in the frame after the one that made it, and reads its starting value when its delay
/// is over. Of two on one value, the younger wins.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<RunningTween> run) : run_(run) {}

    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays `times` times in all, or `kForever`.
    Tween Looped(int times, Loop loop = Loop::Restart) const;
    /// Runs when the delay is over.
    Tween OnStart(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsRunning() const;
    /// Stops where it is, without its callback.
    void Kill() const;
    /// Jumps to its end and runs its callback. One that loops for ever has no end, and goes on.
    void Complete() const;
    /// `co_await tween.Finished();` goes on once it has completed or been killed.
    Routine Finished() const;

private:
    friend class Sequence;
    Ref<RunningTween> run_;
};

/// Kills or completes every tween on `target` and on its components, whoever started it.
void KillTweens(const Object& target);
void CompleteTweens(const Object& target);

/// Plays new tweens one after another, by adding to their delays. For repeats and branches write a routine.
///
///     Sequence().Then(Animate(star).Scale(1.3f, 0.1f)).Wait(0.2f).Then(Animate(star).Scale(1, 0.1f));
class Sequence {
public:
    Sequence& Then(Tween tween);
    /// Starts together with the last `Then`.
    Sequence& With(Tween tween);
    Sequence& Wait(float seconds);

private:
    float lastStart_ = 0;
    float end_ = 0;
};

}  // namespace VEY
