#pragma once

#include <string>

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Fires a trigger of its object's animator at once, and then at random intervals. Every public field is a
/// template attribute.
class AnimationTriggerScript : public Component {
public:
    void TriggerAnim();

    std::string TriggerName;
    float MinDelay = 3;
    float MaxDelay = 10;

protected:
    void Configure(const Properties& properties) override;

private:
    void OnUpdate() override;

    Ref<Animator> animator;
    float delayForNext = 0;
};

}  // namespace VEY::Brackwell
