#pragma once

#include "features/cards/pictures/FramedFeature.h"

namespace VEY::Brackwell {

enum class MagnetMode { Layout = 1, DockDest };

/// A picture on a board card and, once that is played, a field around the dock that takes any card.
/// The trigger "FieldEndAnim" of its `Graphics` lets the field collapse.
class FeatureMagnet : public FramedFeature {
public:
    void Setup() override;
    void HandleCardEndedFlying() override;
    void OnCardToggle(bool showFace, bool animate) override;

    /// Applies `Mode`.
    void InitMagnet();

    /// For the dock's magnet, set it before `Setup`.
    MagnetMode Mode = MagnetMode::Layout;

private:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;
    void SetPlayed(bool played) override;

    Ref<Object> field_;
    Ref<Object> MagnetDock;
    Ref<AudioSource> pulse_;
    float fieldDelta = 0;
};

}  // namespace VEY::Brackwell
