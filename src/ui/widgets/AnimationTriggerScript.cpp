/*
 * Counts a delay down each frame, and fires the trigger and draws a new delay when it falls below
 * zero. The delay starts at zero, which is why the first trigger comes at once.
 */
#include "ui/widgets/AnimationTriggerScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(AnimationTriggerScript);

void AnimationTriggerScript::Configure(const Properties& properties) {
    properties.Require("TriggerName", TriggerName);
    properties.Read("MinDelay", MinDelay);
    properties.Read("MaxDelay", MaxDelay);
    animator = Self().Require<Animator>();
}

void AnimationTriggerScript::OnUpdate() {
    delayForNext -= Time::Delta();
    if (delayForNext < 0) TriggerAnim();
}

void AnimationTriggerScript::TriggerAnim() {
    animator->SetTrigger(TriggerName);
    // A call from outside draws a new delay too, and so puts off the next automatic trigger.
    delayForNext = Random::ForShow().Range(MinDelay, MaxDelay);
}

}  // namespace VEY::Brackwell
