/*
 * Overwrites the colour of each vertex according to where it lies between the two ends of the mesh
 * along one axis.
 */
#include "ui/widgets/Gradient.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(Gradient);

void Gradient::Configure(const Properties& properties) {
    properties.Read("GradientType", GradientType, {"Vertical", "Horizontal"});
    properties.Read("Offset", Offset);
    properties.Read("StartColor", StartColor);
    properties.Read("EndColor", EndColor);
}

void Gradient::ModifyMesh(std::span<Vertex> vertices) {
    if (vertices.empty()) return;
    const bool vertical = GradientType == Type::Vertical;
    const auto along = [vertical](const Vertex& vertex) {
        return vertical ? vertex.position.y : vertex.position.x;
    };
    // These are copies, so recolouring the vertices below leaves both ends intact.
    const auto [first, last] = std::ranges::minmax(vertices, {}, along);
    const float length = along(last) - along(first);

    for (Vertex& vertex : vertices) {
        // With an `Offset` of 0.25, a vertex three quarters along gets 0.5. A mesh without extent
        // gets 0 instead of a division by zero.
        const float share =
            length > 0 ? std::clamp((along(vertex) - along(first)) / length - Offset, 0.f, 1.f) : 0;
        // The vertical share grows upwards, so the colours swap to keep `StartColor` at the top.
        vertex.color = vertical ? Lerp(EndColor, StartColor, share) : Lerp(StartColor, EndColor, share);
    }
}

}  // namespace VEY::Brackwell
