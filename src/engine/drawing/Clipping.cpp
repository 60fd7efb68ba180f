/*
 * Cuts convex polygons with half-planes and uses that to show quads through a soft-edged outline.
 * A `Stencil` is built once from an outer and an inner outline with matching corners: the inner
 * one becomes the core, shown in full, and each outer edge gets a rim that fades towards it.
 * `Apply` then cuts every quad against the core and each rim in turn and appends the pieces as
 * quads.
 */
#include "engine/drawing/Clipping.h"

#include "engine/drawing/Mesh.h"

namespace VEY {
namespace {

/// In pixels: an edge shorter than this has no direction to speak of.
constexpr float kNegligible = 0.01f;

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)};
}

void ClipToPlane(std::vector<Vertex>& polygon, HalfPlane plane) {
    const auto inside = [plane](const Vertex& vertex) { return plane.Depth(vertex.position) >= 0; };
    // Spares the copying when nothing is cut off; an empty polygon also ends here.
    if (std::ranges::all_of(polygon, inside)) return;

    // The result grows behind the original, which saves a second buffer.
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex from = polygon[i], to = polygon[(i + 1) % count];
        const float fromDepth = plane.Depth(from.position), toDepth = plane.Depth(to.position);
        if (fromDepth >= 0) polygon.push_back(from);
        // The product is negative only when the edge truly crosses, so a corner lying on the line
        // is not added twice. Depths of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the way.
        if (fromDepth * toDepth < 0) polygon.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

/// Positive for an outline that runs counter-clockwise where y grows upwards.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // Fans out from corner 0, each determinant being twice a triangle's area. A square with
        // sides of 2 gives 4 + 4, halved to 4; fewer than three corners give 0.
        twice += Affine{outline[i - 1] - outline[0], outline[i] - outline[0]}.Determinant();
    }
    return twice / 2;
}

bool AreApart(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) > kNegligible;
}

std::vector<HalfPlane> SidesOf(std::span<const Vec2> outline) {
    std::vector<HalfPlane> sides;
    sides.reserve(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // Corners that coincide are skipped, since `LeftOf` divides by the distance between them.
        if (AreApart(from, to)) sides.push_back(HalfPlane::LeftOf(from, to));
    }
    return sides;
}

}  // namespace

HalfPlane HalfPlane::LeftOf(Vec2 from, Vec2 to) {
    const Vec2 way = (to - from) / (to - from).Length();
    // The normal is the way turned a quarter to the left, and the offset is its product with
    // `from`: going right along y = 2 gives the normal (0, 1) and the offset 2.
    return {{-way.y, way.x}, way.x * from.y - way.y * from.x};
}

void Clip(std::vector<Vertex>& polygon, std::span<const HalfPlane> planes) {
    for (const HalfPlane plane : planes) ClipToPlane(polygon, plane);
}

Stencil::Stencil(std::vector<Vec2> outer, std::vector<Vec2> inner) {
    if (SignedArea(outer) < 0) {
        std::ranges::reverse(outer);
        // Both are turned round together, so that equal indexes still name facing corners.
        std::ranges::reverse(inner);
    }
    // An inner outline shrunk to a line or a point leaves no core, only rims.
    if (SignedArea(inner) > kNegligible) core_ = SidesOf(inner);

    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        if (!AreApart(outer[i], outer[next])) continue;
        // The outer edge comes first and is known to have a length, so `sides[0]` is that edge;
        // the width here and the fade in `Apply` rely on it.
        std::vector<HalfPlane> sides = SidesOf(std::array{outer[i], outer[next], inner[next], inner[i]});
        // The mean distance of the two inner corners from the outer edge: 4 and 6 give 5.
        const float width = (sides[0].Depth(inner[i]) + sides[0].Depth(inner[next])) / 2;
        if (width > kNegligible) rims_.push_back({std::move(sides), width});
    }
}

bool Stencil::Surrounds(std::span<const Vertex> quad) const {
    for (const HalfPlane side : core_) {
        for (const Vertex& corner : quad) {
            if (side.Depth(corner.position) < 0) return false;
        }
    }
    // With no core the loop checks nothing, and the quad must not pass as surrounded.
    return !core_.empty();
}

void Stencil::Apply(std::span<const Vertex> quads, std::vector<Vertex>& shown) const {
    std::vector<Vertex> piece;
    for (std::size_t first = 0; first < quads.size(); first += kQuadCorners) {
        const auto quad = quads.subspan(first, kQuadCorners);
        if (Surrounds(quad)) {
            AppendAsQuads(quad, shown);
            continue;
        }
        const auto cut = [&](std::span<const HalfPlane> planes) {
            // Starts again from the whole quad, since the previous cut used up `piece`.
            piece.assign(quad.begin(), quad.end());
            Clip(piece, planes);
        };
        if (!core_.empty()) {
            cut(core_);
            AppendAsQuads(piece, shown);
        }
        for (const Rim& rim : rims_) {
            cut(rim.planes);
            // Opacity grows with the distance from the outer edge: at depth 2 in a rim 8 wide, a
            // quarter of the vertex's own alpha is left.
            for (Vertex& vertex : piece) vertex.color.a *= rim.planes[0].Depth(vertex.position) / rim.width;
            AppendAsQuads(piece, shown);
        }
    }
}

}  // namespace VEY
