#pragma once

#include "engine/core/Color.h"
#include "engine/core/World.h"

namespace VEY {

/// What part of the world the screen shows. Screen points are pixels from the top left corner, y downwards.
class Camera : public Service {
public:
    static constexpr float kDefaultSize = 5.4f;

    static Camera& Main() { return World::Use<Camera>(); }

    float Aspect() const { return screenSize.x / screenSize.y; }
    float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
    /// The part of the world that is on the screen.
    Rect View() const;

    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return ToScreen() * world; }
    Rect WorldToScreen(Rect world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const { return ToScreen().Unmap(pixel); }

    /// Puts the size and the position back.
    void OnSceneChange() override;

    /// Half the height of the view, in world units.
    float orthographicSize = kDefaultSize;
    Vec2 position;
    /// In pixels. The program that hosts the world keeps it up to date.
    Vec2 screenSize{1280, 720};
    Color background = Color::Hex(0x12202f);
};

}  // namespace VEY
