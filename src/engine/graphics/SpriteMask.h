#pragma once

#include <vector>

#include "engine/graphics/DrawModifier.h"

namespace VEY {

/// Clips the graphics of its branch, and those that name it as their `mask`, to a shape that fills its
/// object's rectangle. Move or scale the object to move the opening. A disabled mask clips nothing.
class SpriteMask : public DrawModifier {
public:
    enum class Shape { Rectangle, Ellipse };

    void Modify(DrawContext& context) const override { context.mask = this; }
    /// The corners of the shape in the object's space, counter-clockwise, drawn in by `inset` all round.
    std::vector<Vec2> Outline(float inset) const;

    Shape shape = Shape::Rectangle;
    /// Rounds the corners of a rectangle.
    float radius = 0;
    /// How far inside the edge things start to fade out.
    float softness = Px(1);

protected:
    void Configure(const Properties& properties) override;
};

}  // namespace VEY
