// Where an object is: its rectangle, and the way from its own space to the world.
#include "engine/core/Object.h"

namespace VEY {

void Object::SetPosition(Vec2 world) {
    SetLocalPosition(parent_->ToWorld().Unmap(world));
}

float Object::Rotation() const {
    // Turns add up along the parents, and the root counts as 0 whatever its own `degrees_` say.
    return parent_ ? degrees_ + parent_->Rotation() : 0;
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(degrees - parent_->Rotation());
}

void Object::SetLocalRotation(float degrees) {
    degrees_ = degrees;
    // Kept beside the angle so that `ToParent` needs no sine or cosine; the two must change
    // together.
    heading_ = {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

float Object::Depth() const {
    return parent_ ? z + parent_->Depth() : 0;
}

Vec2 Object::Size() const {
    if (anchorMin == anchorMax || !parent_) return sizeDelta;
    // Between spread anchors the delta is added to the stretch: anchors 0 and 1, a parent 200 wide
    // and a delta of -20 give 180.
    return sizeDelta + parent_->Size() * (anchorMax - anchorMin);
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // Puts the pivot at the origin: a width of 100 and a pivot of 0.25 reach from -25 to 75.
    return {-(size * pivot), size - size * pivot};
}

Vec2 Object::AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 fromPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
    return fromPivot == Vec2{} ? Vec2{} : fromPivot * parent_->Size();
}

Rect Object::WorldBounds(Rect local) const {
    const Affine world = ToWorld();
    const Vec2 across = world.xAxis * (local.Size().x / 2);
    const Vec2 up = world.yAxis * (local.Size().y / 2);
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 centre = world * local.Centre();
    return {centre - reach, centre + reach};
}

Affine Object::ToParent() const {
    return {heading_ * scale.x, Vec2{-heading_.y, heading_.x} * scale.y, LocalPosition()};
}

Affine Object::ToWorld() const {
    if (!parent_) return {};
    // A child of the root stops here, so the root's own scale, turn and position do not count.
    return parent_->parent_ ? parent_->ToWorld() * ToParent() : ToParent();
}

}  // namespace VEY
