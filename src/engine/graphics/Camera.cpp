/*
 * Maps world units to screen pixels through one affine that flips y and puts the camera's position
 * at the centre.
 */
#include "engine/graphics/Camera.h"

namespace VEY {

Rect Camera::View() const {
    const Vec2 half{orthographicSize * Aspect(), orthographicSize};
    return {position - half, position + half};
}

Affine Camera::ToScreen() const {
    const Vec2 scale{PixelsPerUnit(), -PixelsPerUnit()};
    return {{scale.x, 0}, {0, scale.y}, screenSize / 2 - position * scale};
}

Rect Camera::WorldToScreen(Rect world) const {
    // After the flip the world's top left corner has the smallest pixel coordinates, so it becomes
    // `min`.
    return {WorldToScreen(world.At({0, 1})), WorldToScreen(world.At({1, 0}))};
}

void Camera::OnSceneChange() {
    orthographicSize = kDefaultSize;
    position = {};
}

}  // namespace VEY
