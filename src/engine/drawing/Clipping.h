#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Vertex.h"

namespace VEY {

/// All on one side of a line.
struct HalfPlane {
    /// What lies to the left of the way from one point to another, where y grows upwards.
    static HalfPlane LeftOf(Vec2 from, Vec2 to);

    /// Positive inside.
    float Depth(Vec2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
    HalfPlane Opposite() const { return {-normal, -offset}; }

    Vec2 normal;
    float offset = 0;
};

/// Leaves of a convex polygon what lies inside all the planes.
void Clip(std::vector<Vertex>& polygon, std::span<const HalfPlane> planes);

/// A convex opening with a soft edge. Clipping on the processor keeps masked quads in the same batch as the
/// rest.
class Stencil {
public:
    /// Things fade out from the inner outline to the outer. Both have as many corners, and run the same way
    /// round.
    Stencil(std::vector<Vec2> outer, std::vector<Vec2> inner);

    /// Appends to `shown` what the opening shows of `quads`.
    void Apply(std::span<const Vertex> quads, std::vector<Vertex>& shown) const;

private:
    /// One piece of the soft edge. Its first plane is its outer side.
    struct Rim {
        std::vector<HalfPlane> planes;
        float width;
    };

    bool Surrounds(std::span<const Vertex> quad) const;

    std::vector<HalfPlane> core_;
    std::vector<Rim> rims_;
};

}  // namespace VEY
