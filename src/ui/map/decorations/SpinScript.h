#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Turns its object for ever. Template attributes: `Speed`, in degrees a second, and `Clockwise`.
class SpinScript : public Component {
private:
    void Configure(const Properties& properties) override;
    void OnUpdate() override;

    float Speed = 1;
    bool Clockwise = true;
};

}  // namespace VEY::Brackwell
