/*
 * Overwrites the draw context's canvas order with this component's layer, order and negated depth,
 * and reads the first two from properties or copies them from another canvas.
 */
#include "engine/widgets/Canvas.h"

#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(Canvas);

void Canvas::Modify(DrawContext& context) const {
    context.onCanvas = true;
    context.canvasOrder = {layer, order, -context.depth};
}

void Canvas::Configure(const Properties& properties) {
    properties.Read("layer", layer);
    properties.Read("order", order);
}

void Canvas::CopyStateFrom(const Component& original) {
    const auto& other = static_cast<const Canvas&>(original);
    layer = other.layer;
    order = other.order;
}

}  // namespace VEY
