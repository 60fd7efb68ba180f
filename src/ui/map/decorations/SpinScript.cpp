/*
 * Adds each frame's share of the turn to the local rotation, with clockwise as the negative
 * direction.
 */
#include "ui/map/decorations/SpinScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(SpinScript);

void SpinScript::Configure(const Properties& properties) {
    properties.Read("Speed", Speed);
    properties.Read("Clockwise", Clockwise);
}

void SpinScript::OnUpdate() {
    const float turn = (Clockwise ? -Speed : Speed) * Time::Delta();
    // The remainder keeps its sign: -359.5 with a turn of -1 becomes -0.5.
    Self().SetLocalRotation(std::fmod(Self().LocalRotation() + turn, 360.f));
}

}  // namespace VEY::Brackwell
