#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

class SpriteRendererText;

/// Blocks the card that it sits on. At each counter step it counts down and hops to another free card, and it
/// leaves at 0 or when there is none.
class FeatureFrog : public FeatureScript {
public:
    void Setup() override;
    void HandleCardEndedFlying() override;
    void OnCardUnblocked() override;
    bool IsBlockingCardPlay() const override { return IsActive(); }
    bool IsBlockingCardToggleFace() const override { return IsActive(); }
    /// It sits low on the card and leaves the middle picture in sight.
    bool IsMiddlePictureFeature() const override { return false; }

    void DecreaseCounter(int amount, bool addUndo);
    /// Leaves the board, and stays hidden in its card's list. Records no undo step.
    void JumpAway();
    /// Where its head points, in counter-clockwise degrees from the world's right, in [0, 360).
    float FacingDegrees() const;

    /// Set when its card is uncovered. The next counter step clears it, and skips the frog.
    bool IgnoreOneMove = false;

private:
    void Configure(const Properties& properties) override;
    void OnEnable() override;
    void OnUpdate() override;
    bool RewardsCardPlay() const override { return false; }

    Routine PlayAnimations(float secondsDelay);
    void RefreshCounter();
    /// Puts back the card that it sits on now, its turn on it, and its count.
    UndoStep UndoJump();
    void JumpTo(CardScript& target);
    void MoveInto(CardScript& card, std::ptrdiff_t index);
    void Land();
    void FinishJump();

    Ref<SpriteRendererText> CounterSR;
    Tween jumpTween;
    Tween rotationTween;
};

}  // namespace VEY::Brackwell
