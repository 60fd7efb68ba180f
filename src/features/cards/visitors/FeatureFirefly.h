#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

/// Glows around its card, and flies to the lantern when the card is played. No undo brings it back.
class FeatureFirefly : public FeatureScript {
public:
    void Setup() override;
    void HandleCardEndedFlying() override;
    bool HandleCardPlayed(bool addUndoStep) override;
    void OnCardOrderLayerChanged(SortingLayer layer, int order) override;
    bool IsMiddlePictureFeature() const override { return false; }

private:
    void Configure(const Properties& properties) override;
    Routine AnimateFireflyFeature(float secondsDelay);

    Ref<SpriteRenderer> sRenderer;
};

}  // namespace VEY::Brackwell
