#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace VEY {

struct Vertex {
    Vec2 position;
    Color color;
    /// Fractions of the texture, from its top left corner.
    Vec2 uv;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

}  // namespace VEY
