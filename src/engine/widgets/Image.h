#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace VEY {

/// Draws a sprite in its object's rectangle. An object of no size shows the sprite at its own.
class Image : public Graphic {
public:
    enum class Mode { Stretch, KeepAspect, Cover, Sliced };
    /// The way in which the shown part grows with `fillAmount`. The round ones start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    /// Gives the object the sprite's size.
    void SetNativeSize() { Self().SetSize(sprite.Size()); }

    Rect LocalBounds() const override;
    void BuildMesh(Mesh& mesh) const override;

    Sprite sprite;
    Mode mode = Mode::Stretch;
    /// Without a sprite, draws plain colour rather than nothing.
    bool solid = false;
    Fill fill = Fill::Right;
    /// How much is shown, from 0 to 1, in any mode.
    float fillAmount = 1;

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;
};

}  // namespace VEY
