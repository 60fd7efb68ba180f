/*
 * Gathers the enabled boxes below the current world's root, orders them by depth and tests a world
 * point against each in turn. ObjectAt stops at the first box of FrontToBack whose Contains
 * accepts the point, which is compared with LocalBox in the object's own space.
 */
#include "engine/input/HitBox.h"

#include "engine/core/World.h"
#include "engine/graphics/Graphic.h"
#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(HitBox);

namespace {

struct PlacedBox {
    Ref<HitBox> box;
    float depth;
};

void Collect(const Object& object, float parentDepth, std::vector<PlacedBox>& found) {
    // An inactive object ends the descent, so the boxes of its children are left out too.
    if (!object.IsActive()) return;
    const float depth = parentDepth + object.z;
    for (const auto& component : object.Components()) {
        auto* box = dynamic_cast<HitBox*>(component.get());
        if (box && box->enabled) found.push_back({box, depth});
    }
    for (const auto& child : object.OwnedChildren()) Collect(*child, depth, found);
}

}  // namespace

std::vector<Ref<HitBox>> HitBox::FrontToBack() {
    std::vector<PlacedBox> placed;
    Collect(World::Current().Root(), 0, placed);
    // The stable sort keeps this reversed order among equal depths: A, B and C, met in that order
    // at depths 0, 0 and 1, are tried as B, A, C.
    std::ranges::reverse(placed);
    std::ranges::stable_sort(placed, {}, &PlacedBox::depth);

    std::vector<Ref<HitBox>> boxes;
    boxes.reserve(placed.size());
    for (const PlacedBox& entry : placed) boxes.push_back(entry.box);
    return boxes;
}

Ref<Object> HitBox::ObjectAt(Vec2 world) {
    for (const Ref<HitBox>& box : FrontToBack()) {
        if (box->Contains(world)) return box->Self();
    }
    return {};
}

Rect HitBox::LocalBox() const {
    Rect box = size ? Rect{-*size / 2, *size / 2} : Self().LocalRect();
    if (!size && box.Size() == Vec2{}) {
        if (const Ref<Graphic> graphic = Self().Get<Graphic>()) box = graphic->LocalBounds();
    }
    // A size of 10 by 4 with offset (1, 0) and margin (2, 2) spans (-6, -4) to (8, 4).
    return {box.min + offset - margin, box.max + offset + margin};
}

bool HitBox::Contains(Vec2 world) const {
    const Affine toWorld = Self().ToWorld();
    const Rect box = LocalBox();
    // A transform with a zero determinant has no inverse to unmap the point with.
    if (toWorld.Determinant() == 0 || box.Size() == Vec2{}) return false;
    return box.Contains(toWorld.Unmap(world));
}

void HitBox::Configure(const Properties& properties) {
    if (Vec2 given; properties.Read("size", given)) size = given;
    properties.Read("offset", offset);
    properties.Read("margin", margin);
}

void HitBox::CopyStateFrom(const Component& original) {
    const auto& other = static_cast<const HitBox&>(original);
    size = other.size;
    offset = other.offset;
    margin = other.margin;
}

}  // namespace VEY
