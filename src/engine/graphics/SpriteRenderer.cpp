/*
 * Draws a sprite as one quad, mirrored about its pivot by negating the sides of its rectangle.
 * Drawing uses the reversed rectangle as it is, since that mirrors the picture; the bounds put its
 * sides back in order.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/drawing/Mesh.h"
#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
    Rect bounds = FlippedBounds();
    // Flipping -1 to 3 gives 1 to -3, which the swap turns into -3 to 1.
    if (flipX) std::swap(bounds.min.x, bounds.max.x);
    if (flipY) std::swap(bounds.min.y, bounds.max.y);
    return bounds;
}

Rect SpriteRenderer::FlippedBounds() const {
    const Vec2 flip{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
    const Rect bounds = sprite.Bounds();
    return {bounds.min * flip, bounds.max * flip};
}

void SpriteRenderer::BuildMesh(Mesh& mesh) const {
    if (!sprite) return;
    const Sprite::Description& picture = sprite.Describe();
    mesh.Add(picture.texture, MakeQuad(FlippedBounds(), picture.part, color.WithAlpha(1)));
}

void SpriteRenderer::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("sprite", sprite);
    properties.Read("flipX", flipX);
    properties.Read("flipY", flipY);
}

void SpriteRenderer::CopyStateFrom(const Component& original) {
    Graphic::CopyStateFrom(original);
    // The cast is unchecked, so `original` must be a SpriteRenderer.
    const auto& other = static_cast<const SpriteRenderer&>(original);
    sprite = other.sprite;
    flipX = other.flipX;
    flipY = other.flipY;
}

}  // namespace VEY
