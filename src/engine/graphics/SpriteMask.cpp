/*
 * Traces a mask's outline as four quarter arcs, counter-clockwise from the right. Rectangles,
 * rounded ones and ellipses differ only in the arcs' radii and number of steps.
 */
#include "engine/graphics/SpriteMask.h"

#include "engine/templates/Template.h"

namespace VEY {
namespace {

constexpr int kEllipseStepsPerCorner = 10;
constexpr int kRoundedStepsPerCorner = 5;

}  // namespace

REGISTER_COMPONENT(SpriteMask);

std::vector<Vec2> SpriteMask::Outline(float inset) const {
    const Rect rect = Self().LocalRect();
    const Vec2 half{std::max(rect.Size().x / 2 - inset, 0.f), std::max(rect.Size().y / 2 - inset, 0.f)};
    // Arcs wider than the shorter half would overlap: halves of 3 and 1 cut a radius of 2 to 1.
    const float rounding = std::clamp(radius - inset, 0.f, std::min(half.x, half.y));
    const bool ellipse = shape == Shape::Ellipse;
    const Vec2 radii = ellipse ? half : Vec2{rounding, rounding};
    // Chosen by `radius` rather than `rounding`, so the number of corners is the same at every
    // inset and two outlines can be joined point by point.
    const int steps = ellipse ? kEllipseStepsPerCorner : radius > 0 ? kRoundedStepsPerCorner : 0;

    std::vector<Vec2> corners;
    float quarterStart = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // For an ellipse this is the centre for all four quarters.
        const Vec2 hub = rect.Centre() + (half - radii) * side;
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quarterStart + 90.f * step / std::max(steps, 1)) * kRadiansPerDegree;
            corners.push_back(hub + radii * Vec2{std::cos(angle), std::sin(angle)});
        }
        quarterStart += 90;
    }
    return corners;
}

void SpriteMask::Configure(const Properties& properties) {
    properties.Read("shape", shape, {"rectangle", "ellipse"});
    properties.Read("radius", radius);
    properties.Read("softness", softness);
}

}  // namespace VEY
