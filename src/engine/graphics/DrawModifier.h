#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sorting.h"

namespace VEY {

class SpriteMask;

/// What an object's graphics inherit from the tree above them.
struct DrawContext {
    /// Found by walking down from the root.
    static DrawContext Of(const Object& object);
    /// The context of `child`, given that this is its parent's.
    DrawContext Enter(const Object& child) const;
    DrawOrder InheritedOrder() const { return onCanvas ? canvasOrder : DrawOrder{.nearness = -depth}; }

    Affine toWorld;
    float depth = 0;
    float alpha = 1;
    bool onCanvas = false;
    DrawOrder canvasOrder;
    /// The innermost.
    const SpriteMask* mask = nullptr;
};

/// While enabled, changes how its own object and all below it are drawn.
class DrawModifier : public Component {
public:
    static constexpr DrawingRole kRole = DrawingRole::Modifier;

    virtual void Modify(DrawContext& context) const = 0;

protected:
    DrawModifier() : Component(kRole) {}
};

}  // namespace VEY
