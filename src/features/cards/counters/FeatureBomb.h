#pragma once

#include "features/cards/pictures/FramedFeature.h"

namespace VEY::Brackwell {

class SpriteRendererText;

/// Counts down while its card is free, and at 0 explodes and plays its reward on that card. It goes off once:
/// a card that its reward leaves on the board keeps no bomb, until an undo of that step brings it back.
class FeatureBomb : public FramedFeature {
public:
    void Setup() override;
    void OnCardToggle(bool showFace, bool animate) override;
    void OnCardUnblocked() override;
    void OnCardReBlocked() override { RefreshArmed(false); }
    bool HandleCardPlayed(bool addUndoStep) override;

    void DecreaseCounter(int amount, bool addUndo);
    bool IsArmed() const { return _armed; }
    bool HasExploded() const { return exploded_; }

    /// Set when its card is uncovered. The next counter step clears it, and skips the bomb.
    bool IgnoreOneMove = false;

private:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;
    bool RewardsCardPlay() const override { return false; }

    void RefreshArmed(bool delayedSound);
    /// Without a sound; whether it has just become armed.
    bool UpdateArmed();
    void RefreshBomb();
    void Shake(bool shaking);
    void Explode(bool addUndo);
    /// What the blast leaves: the card as it is without a bomb.
    void ClearAfterBlast();

    Ref<Object> Bomb;
    Ref<Object> BombShadow;
    Ref<Object> Spark;
    Ref<SpriteRendererText> TextSR;
    Vec2 sparkStartPos;
    float timeFromLastSparkChange = 1;
    bool _armed = false;
    bool exploded_ = false;
};

}  // namespace VEY::Brackwell
