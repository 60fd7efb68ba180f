#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/motion/Tween.h"

namespace VEY {

struct RunningTween : Tracked {
    virtual ~RunningTween() = default;
    /// Notes the value to start from.
    virtual void Begin() = 0;
    /// Sets the value that lies `progress` of the way.
    virtual void Apply(float progress) = 0;

    bool IsRunning() const;
    /// Moves to the moment `seconds` after the end of the delay, which completes it if that is late enough.
    void Seek(double seconds);
    double Length() const { return double{duration} * loops; }

    Ref<Component> owner;
    Ref<Object> target;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    double createdAt = 0;
    std::uint64_t createdInFrame = 0;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = kDefaultEase;
    bool begun = false;
    bool ended = false;
};

/// Moves tweens in the order in which they were made.
class TweenRunner : public Service {
public:
    Tween Add(std::unique_ptr<RunningTween> tween);
    void Advance();
    std::vector<Tween> TweensOn(const Object& target) const;

private:
    std::vector<std::unique_ptr<RunningTween>> tweens_;
};

}  // namespace VEY
