#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

class GoalScript;

/// Perches at its card's edge, and flies to the butterflies goal when the card is played.
class FeatureButterfly : public FeatureScript {
public:
    void Setup() override;
    void HandleCardEndedFlying() override;
    bool HandleCardPlayed(bool addUndoStep) override;
    bool IsMiddlePictureFeature() const override { return false; }

private:
    void OnEnable() override;

    void SetupButterFly();
    Routine AnimateButterflyFlap(float secondsDelay);
    void FlyTo(GoalScript& goal);
    void UndoHandleCardPlayed(GoalScript& goal);
};

}  // namespace VEY::Brackwell
