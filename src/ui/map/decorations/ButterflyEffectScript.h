#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Flies between the children of the book's "ButterflySpots", and now and then off the screen.
///
/// Template attribute: `MaxShadowDistance`.
class ButterflyEffectScript : public Component {
private:
    void Configure(const Properties& properties) override;
    void OnStart() override;
    void OnUpdate() override;

    Routine GotoNextPosition();
    Routine FlyTo(Vec2 target);
    Routine Rest();
    Vec2 GetRandomSpot();
    void TurnTowards(Vec2 direction);

    Ref<Object> Shadow;
    Ref<Animator> animator_;
    float MaxShadowDistance = 0;
    float CurrentShadowDistance = 0;

    std::vector<Ref<Object>> butterflySpots;
    int lastSpotIdx = 0;
    bool flying_ = false;
    Vec2 previousFramePos;
};

}  // namespace VEY::Brackwell
