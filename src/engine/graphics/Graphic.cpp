/*
 * Resolves a graphic's place in the frame and its opacity against the context inherited from the
 * tree. Layer and order fall back to that context separately, so a graphic may set one and inherit
 * the other.
 */
#include "engine/graphics/Graphic.h"

#include "engine/graphics/DrawModifier.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/templates/Properties.h"

namespace VEY {

void Graphic::SetSorting(SortingLayer layer, int order) {
    layer_ = layer;
    order_ = order;
}

DrawOrder Graphic::Sorting() const {
    return SortingIn(DrawContext::Of(Self()));
}

DrawOrder Graphic::SortingIn(const DrawContext& context) const {
    const DrawOrder inherited = context.InheritedOrder();
    // An order of its own brings its own depth with it, as the inherited nearness may be the
    // canvas's: order 3 at depth 2 gives nearness -2.
    return {layer_.value_or(inherited.layer), order_.value_or(inherited.order),
            order_ ? -context.depth : inherited.nearness};
}

float Graphic::Opacity() const {
    return enabled && Self().IsActive() ? color.a * DrawContext::Of(Self()).alpha : 0;
}

void Graphic::Configure(const Properties& properties) {
    properties.Read("color", color);
    properties.Read("alpha", color.a);
    properties.Read("material", material, {"normal", "greyed", "additive"});
    properties.Read("mask", mask);
    // Read through a local, so that an absent property leaves the optional as it was.
    if (SortingLayer layer{}; properties.Read("layer", layer)) layer_ = layer;
    if (int order = 0; properties.Read("order", order)) order_ = order;
}

void Graphic::CopyStateFrom(const Component& original) {
    const auto& other = static_cast<const Graphic&>(original);
    color = other.color;
    material = other.material;
    layer_ = other.layer_;
    order_ = other.order_;
}

}  // namespace VEY
