/*
 * Recurses up to the root, then enters each object on the way back down.
 */
#include "engine/graphics/DrawModifier.h"

namespace VEY {

DrawContext DrawContext::Of(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return (parent ? Of(*parent) : DrawContext()).Enter(object);
}

DrawContext DrawContext::Enter(const Object& child) const {
    DrawContext inner = *this;
    inner.toWorld = toWorld * child.ToParent();
    inner.depth += child.z;
    if (!child.Carries(DrawModifier::kRole)) return inner;
    for (const auto& component : child.Components()) {
        const auto* modifier = InRole<DrawModifier>(*component);
        // Modifiers run in component order, after the transform and depth are set, so a later one
        // sees what an earlier one changed.
        if (modifier && modifier->enabled) modifier->Modify(inner);
    }
    return inner;
}

}  // namespace VEY
