#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Makes its object hop now and then.
///
/// Template attributes: `JumpDistance`, `verticalJump` and `IsActive`.
class JumpingObjectScript : public Component {
public:
    /// The time runs on meanwhile, so after a long rest it hops at once.
    bool IsActive = true;

private:
    void Configure(const Properties& properties) override;
    void OnStart() override;
    void OnUpdate() override;

    float JumpDistance = 0.05f;
    bool verticalJump = true;
    float timeSinceLastJump = 0;
    float nextJumpAfter = 0;
    Tween landing_;
};

}  // namespace VEY::Brackwell
