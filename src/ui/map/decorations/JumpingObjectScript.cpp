/*
 * Counts frame time up to a randomly drawn wait, then moves the object out by JumpDistance and
 * back to where it stood, as two tweens. The landing tween also marks a hop in progress, and no
 * new hop begins before it has ended.
 */
#include "ui/map/decorations/JumpingObjectScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kFirstJumpMinDelay = 0.17f;
constexpr float kFirstJumpMaxDelay = 2;
constexpr float kJumpMinDelay = 0.63f;
constexpr float kJumpMaxDelay = 8.33f;
constexpr float kJumpStartingDuration = 0.15f;
constexpr float kJumpEndingDuration = 0.45f;

}  // namespace

REGISTER_COMPONENT(JumpingObjectScript);

void JumpingObjectScript::Configure(const Properties& properties) {
    properties.Read("JumpDistance", JumpDistance);
    properties.Read("verticalJump", verticalJump);
    properties.Read("IsActive", IsActive);
}

void JumpingObjectScript::OnStart() {
    nextJumpAfter = Random::ForShow().Range(kFirstJumpMinDelay, kFirstJumpMaxDelay);
}

void JumpingObjectScript::OnUpdate() {
    timeSinceLastJump += Time::Delta();
    // A hop that began in the air would take that for the ground.
    if (!IsActive || timeSinceLastJump <= nextJumpAfter || landing_.IsRunning()) return;
    // The next wait is counted from the start of this hop, not from its landing.
    timeSinceLastJump = 0;
    nextJumpAfter = Random::ForShow().Range(kJumpMinDelay, kJumpMaxDelay);

    const Vec2 rest = Self().LocalPosition();
    const Vec2 leap = verticalJump ? Vec2{0, JumpDistance} : Vec2{JumpDistance, 0};
    Animate().LocalMove(rest + leap, kJumpStartingDuration).Eased(Ease::OutCubic);
    // Held back until the leap is over, so a hop lasts 0.15 + 0.45 = 0.6 seconds in all, just
    // under the shortest wait of 0.63.
    landing_ =
        Animate().LocalMove(rest, kJumpEndingDuration).Delayed(kJumpStartingDuration).Eased(Ease::OutBounce);
}

}  // namespace VEY::Brackwell
