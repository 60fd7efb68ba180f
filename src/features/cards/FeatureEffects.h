#pragma once

#include "engine/Engine.h"

/// Things that fly over the board. They belong to the level, and so outlast the card that they came from.
namespace VEY::Brackwell::FeatureEffects {

/// Their order on `UILayer`.
inline constexpr int kOrder = 100;

/// Tweens that go on when the feature has gone, and end with the level.
Tweener Animate(Object& effect);
Object& Spawn(Template effect, Vec2 position);
/// For an effect that plays by itself.
void Burst(Template effect, Vec2 position);
/// A copy of a feature's part, just where that is.
Object& Lift(const Object& part);

}  // namespace VEY::Brackwell::FeatureEffects
