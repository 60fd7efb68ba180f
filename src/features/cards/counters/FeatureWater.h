#pragma once

#include "features/cards/pictures/FramedFeature.h"

namespace VEY::Brackwell {

/// Rises a level at every counter step, covered or not. Past the top it plays its reward on its card and
/// drains.
class FeatureWater : public FramedFeature {
public:
    static constexpr int MaxAmount = 4;

    void Setup() override;
    bool IsMiddlePictureFeature() const override { return false; }

    /// Rises by one level, whatever the amount.
    void IncreaseCounter(int amount, bool addUndo);

    /// The level, from 0 to `MaxAmount`.
    int fillAmount = 0;

private:
    void Configure(const Properties& properties) override;
    bool RewardsCardPlay() const override { return false; }

    void RefreshWaterLevel(bool justFlipped);
    Tween FlowTo(int level);
    void DrawLevel(float level);

    Ref<Object> WaterMask;
    Ref<Object> Foam;
    Tween flow_;
    float drawnLevel_ = 0;
};

}  // namespace VEY::Brackwell
