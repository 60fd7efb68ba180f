/*
 * Places an object's children one after another and can size the object to hold them. Arrange
 * first adds up the children's sizes, then resizes the object, and only then places the children,
 * since the room depends on the new size. Both loops must skip the same children, or the places
 * would not match the measured content.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(LayoutGroup);

namespace {

Vec2 ScaledSize(const Object& object) {
    // A mirrored child, with a negative scale, still takes up positive room.
    return object.Size() * Vec2{std::abs(object.scale.x), std::abs(object.scale.y)};
}

}  // namespace

void LayoutGroup::Arrange() {
    const bool isRow = direction == Direction::Row;
    Vec2 content;
    float gap = 0;
    for (const auto& child : Self().OwnedChildren()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        const Vec2 size = ScaledSize(*child);
        content = isRow ? Vec2{content.x + gap + size.x, std::max(content.y, size.y)}
                        : Vec2{std::max(content.x, size.x), content.y + gap + size.y};
        // Zero until a child has been counted, so three children have two gaps.
        gap = spacing;
    }

    const Vec2 fitted = content + padding * 2;
    const Vec2 present = Self().Size();
    Self().SetSize({fitWidth ? fitted.x : present.x, fitHeight ? fitted.y : present.y});

    const Rect outer = Self().LocalRect();
    const Rect room{outer.min + padding, outer.max - padding};
    // The bottom left corner of something of this size that is aligned in the room.
    const auto aligned = [&](Vec2 size) { return room.min + (room.Size() - size) * alignment; };
    // A column starts at the top of its content and moves down. Across the direction, each child
    // is aligned by its own size.
    float cursor = isRow ? aligned(content).x : aligned(content).y + content.y;
    for (const auto& child : Self().OwnedChildren()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        const Vec2 size = ScaledSize(*child);
        const Vec2 corner = isRow ? Vec2{cursor, aligned(size).y} : Vec2{aligned(size).x, cursor - size.y};
        child->SetLocalPosition(corner + size * child->pivot);
        cursor += isRow ? size.x + spacing : -(size.y + spacing);
    }
}

void LayoutGroup::Configure(const Properties& properties) {
    properties.Read("direction", direction, {"row", "column"});
    properties.Read("spacing", spacing);
    properties.Read("padding", padding);
    properties.Read("alignment", alignment);
    properties.Read("fitWidth", fitWidth);
    properties.Read("fitHeight", fitHeight);
}

}  // namespace VEY
