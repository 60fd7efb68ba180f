#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/graphics/Vertex.h"

namespace VEY {

/// While enabled, changes the vertices of the graphics on its object each time they are drawn.
class VertexEffect : public Component {
public:
    static constexpr DrawingRole kRole = DrawingRole::Effect;

    /// The vertices are in the object's space; those of a text's outline and shadow are not among them.
    /// The graphic's alpha is multiplied in afterwards, so it can still be faded.
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;

protected:
    VertexEffect() : Component(kRole) {}
};

}  // namespace VEY
