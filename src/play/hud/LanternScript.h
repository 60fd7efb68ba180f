#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Comes down into view to take in fireflies. `ProgressLoader` keeps their count and pays for a full lantern.
class LanternScript : public Component {
public:
    static constexpr int MaxFireflies = 20;

    void FireflyIsIncoming();
    void OnFireflyArrived();
    /// For a new level, when the last one's fireflies will never arrive.
    void ForgetIncomingFlies();
    void Refresh();
    /// It stays in view while fireflies are on their way or the game menu is open.
    void MoveToPosition(bool show, bool slow);
    void MoveToPositionAfterDelay(bool show, bool slow, float delay);

    /// The count that is shown.
    int Fireflies = 0;
    /// Where fireflies fly to. It moves with the lantern.
    Ref<Object> Lantern;

private:
    void Configure(const Properties& properties) override;
    void OnStart() override;

    Ref<Animator> Graphics;
    Ref<Image> glowOverlay_;
    Ref<Image> Glow;
    Ref<Text> count_;
    int incomingFlies = 0;
    bool shown = false;
};

}  // namespace VEY::Brackwell
