#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

/// An hourglass that pays its reward if its card is played in time. It runs only with a record of the type
/// `Counter`, which is what an event gives it, and only while no window is open.
class FeatureCountDown : public FeatureScript {
public:
    void Setup() override;
    void OnCardToggle(bool showFace, bool animate) override;
    bool HandleCardPlayed(bool addUndoStep) override;

    /// The seconds left.
    float Timer = 0;

private:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;
    bool RewardsCardPlay() const override { return false; }

    bool IsTimed() const { return LoadedFeatureData.Type == CardFeatureType::Counter; }
    void show(bool show);
    void ShowAfterFlip();
    void DrawTime();

    Ref<Object> Counter;
    Ref<Image> Overlay;
    Ref<Text> seconds_;
    RoutineHandle showAfterFlip_;
    int lastTimerInt = 0;
};

}  // namespace VEY::Brackwell
