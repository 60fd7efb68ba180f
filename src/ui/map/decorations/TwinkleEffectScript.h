#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// A faint star that wanders about the place where it starts. Its tuning fields are template attributes.
class TwinkleEffectScript : public Component {
public:
    /// Takes its present place for the middle, and draws a size, a path and a brightness.
    void Init();

private:
    /// The swing along one axis.
    struct Sway {
        void Randomise();
        float Advance(float seconds);

        float reach = 0;
        float minSpeed = 0;
        float maxSpeed = 0;
        float minSize = 0;
        float minOffset = 0;

        float offset = 0;
        float speed = 0;
        float size = 0;
    };

    void Configure(const Properties& properties) override;
    void OnStart() override { Init(); }
    void OnUpdate() override;

    Ref<SpriteRenderer> star_;
    Sway x_;
    Sway y_;
    float MinAlpha = 0;
    float MaxAlpha = 1;
    Vec2 StarAreaCenter;
    float stepAlpha = 0;
};

}  // namespace VEY::Brackwell
