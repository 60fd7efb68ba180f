#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// A trail of sparks that winds its way up across the book, and then removes itself. Its tuning fields are
/// template attributes.
class MagicVeilEffectScript : public Component {
private:
    void Configure(const Properties& properties) override;
    void OnStart() override;

    Routine Drift(Rect area);
    float NextX(Rect area) const;

    Ref<ParticleEmitter> particles_;
    float Speed = 1;
    float MinYDistanceBetweenStops = 0;
    float MaxYDistanceBetweenStops = 0;
    float MinXDistanceBetweenStops = 0;
    float MaxXDistanceBetweenStops = 0;
};

}  // namespace VEY::Brackwell
