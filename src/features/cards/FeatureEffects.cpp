/*
 * Makes objects that hang under the level and gives each a canvas of its own on UILayer. Burst
 * also sets the end of what it spawns; after Spawn or Lift that is left to the caller.
 */
#include "features/cards/FeatureEffects.h"

#include "play/PlayScript.h"

namespace VEY::Brackwell::FeatureEffects {
namespace {

// An effect that takes longer than this is cut off.
constexpr float kLongestBurstSeconds = 2;

Object& Raise(Object& effect) {
    auto& canvas = effect.Add<Canvas>();
    canvas.layer = SortingLayer::UILayer;
    canvas.order = kOrder;
    return effect;
}

}  // namespace

Tweener Animate(Object& effect) {
    return PlayScript::Inst->Level().Animate(effect);
}

Object& Spawn(Template effect, Vec2 position) {
    Object& object = effect.Instantiate(PlayScript::Inst->Level().Self());
    object.SetPosition(position);
    return Raise(object);
}

void Burst(Template effect, Vec2 position) {
    Spawn(effect, position).DestroyAfter(kLongestBurstSeconds);
}

Object& Lift(const Object& part) {
    Object& copy = part.Clone(PlayScript::Inst->Level().Self());
    // The board's scale rather than the card's, which may be standing on edge in a flip.
    copy.scale = part.scale * PlayScript::Inst->Playground->scale;
    // The copy has another parent than the part, so place and rotation are carried over
    // explicitly.
    copy.SetPosition(part.Position());
    copy.SetRotation(part.Rotation());
    // The copy shows even if the part itself is switched off.
    copy.SetActive(true);
    return Raise(copy);
}

}  // namespace VEY::Brackwell::FeatureEffects
