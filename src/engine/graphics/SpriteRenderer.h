#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace VEY {

/// Draws a sprite at its own size, with its pivot on the object's. A null sprite draws nothing.
class SpriteRenderer : public Graphic {
public:
    Rect LocalBounds() const override;
    void BuildMesh(Mesh& mesh) const override;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

protected:
    void Configure(const Properties& properties) override;
    void CopyStateFrom(const Component& original) override;

private:
    Rect FlippedBounds() const;
};

}  // namespace VEY
