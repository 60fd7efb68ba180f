/*
 * Builds the quads of a sprite or a plain rectangle and cuts them down to the filled share.
 * BuildMesh takes its rectangle from LocalBounds, which has already settled the shape for
 * KeepAspect, while slicing and covering are worked out during the build. Whatever the mode, the
 * quads pass through one shared step that clips them against regions of the whole rectangle, so a
 * fill runs on evenly from slice to slice.
 */
#include "engine/widgets/Image.h"

#include "engine/drawing/Clipping.h"
#include "engine/drawing/Mesh.h"
#include "engine/templates/Template.h"

namespace VEY {
namespace {

using Region = std::vector<HalfPlane>;

Rect ScaledAboutCentre(Rect rect, Vec2 factor) {
    const Vec2 half = rect.Size() * factor / 2;
    return {rect.Centre() - half, rect.Centre() + half};
}

/// The share of a box's width and height that the largest thing of the given shape fills.
Vec2 ShareOf(Vec2 box, Vec2 shape) {
    // Compares the two aspect ratios. In a square box, a 2:1 shape gives 2 and fills the full
    // width and half the height; a 1:2 shape gives 0.5 and fills half the width and the full
    // height.
    const float wider = shape.x * box.y / (shape.y * box.x);
    return wider > 1 ? Vec2{1, 1 / wider} : Vec2{wider, 1};
}

bool HasBorder(const Sprite& sprite) {
    const Sprite::Border& border = sprite.Describe().border;
    return border.left + border.top + border.right + border.bottom > 0;
}

/// Convex regions that together make the filled part of `rect`.
std::vector<Region> FilledRegions(Rect rect, Image::Fill fill, float amount) {
    switch (fill) {
        // A half plane is a direction and the least distance along it. For a quarter fill of a
        // rectangle from x = 0 to 100, -x must be at least -25, which keeps x up to 25.
        case Image::Fill::Right: return {{{{-1, 0}, -rect.At({amount, 0}).x}}};
        case Image::Fill::Left: return {{{{1, 0}, rect.At({1 - amount, 0}).x}}};
        case Image::Fill::Up: return {{{{0, -1}, -rect.At({0, amount}).y}}};
        case Image::Fill::Down: return {{{{0, 1}, rect.At({0, 1 - amount}).y}}};
        case Image::Fill::Clockwise:
        case Image::Fill::CounterClockwise: break;
    }
    const bool clockwise = fill == Image::Fill::Clockwise;
    // The half turn that follows a clock hand in the direction of the fill. The hand points up at
    // 0 turns.
    const auto beyondHand = [&](float turns) {
        const float angle = (clockwise ? -360 : 360) * turns * kRadiansPerDegree;
        const HalfPlane left =
            HalfPlane::LeftOf(rect.Centre(), rect.Centre() + Vec2{-std::sin(angle), std::cos(angle)});
        return clockwise ? left.Opposite() : left;
    };
    const HalfPlane firstHalf = beyondHand(0), beforeHand = beyondHand(amount).Opposite();
    // Up to half a turn, the wedge is where two half planes meet: a clockwise 0.25 keeps the top
    // right quarter. A larger wedge is not convex, so it is made of the whole first half and a
    // wedge of the other.
    if (amount <= 0.5f) return {{firstHalf, beforeHand}};
    return {{firstHalf}, {firstHalf.Opposite(), beforeHand}};
}

/// Hands `add` the place and the part of the texture of each slice.
template <class Add>
void Slice(const Sprite::Description& sprite, Rect rect, Add add) {
    const Sprite::Border& border = sprite.border;
    // Corners that would overlap shrink, and keep their shape.
    const float shrink = 1 / std::max({1.f, (border.left + border.right) / rect.Size().x,
                                       (border.top + border.bottom) / rect.Size().y});
    const std::array<Vec2, 4> places{rect.min, rect.min + Vec2{border.left, border.bottom} * shrink,
                                     rect.max - Vec2{border.right, border.top} * shrink, rect.max};
    // The texture's y runs downwards, so the rectangle's bottom goes with 1. The borders are not
    // shrunk here, so that tight corners are scaled rather than cropped.
    const std::array<Vec2, 4> texels{
        sprite.part.At({0, 1}),
        sprite.part.At({border.left / sprite.size.x, 1 - border.bottom / sprite.size.y}),
        sprite.part.At({1 - border.right / sprite.size.x, border.top / sprite.size.y}),
        sprite.part.At({1, 0})};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect place{{places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y}};
            // A border of 0 leaves slices without width or height.
            if (place.Size().x <= 0 || place.Size().y <= 0) continue;
            // The rows are swapped for y because the texels' y falls as the places' y rises.
            add(place, Rect{{texels[column].x, texels[row + 1].y}, {texels[column + 1].x, texels[row].y}});
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Image);

Rect Image::LocalBounds() const {
    const Rect rect = Self().LocalRect();
    // Lays the sprite around the pivot: 100 wide with a pivot of 0.25, it runs from -25 to 75.
    if (rect.Size() == Vec2{})
        return {-sprite.Size() * Self().pivot, sprite.Size() * (Vec2{1, 1} - Self().pivot)};
    if (mode == Mode::KeepAspect && sprite)
        return ScaledAboutCentre(rect, ShareOf(rect.Size(), sprite.Size()));
    return rect;
}

void Image::BuildMesh(Mesh& mesh) const {
    const Rect rect = LocalBounds();
    // Slice and ShareOf divide by the rectangle's sides, so one without width or height must stop
    // here.
    if ((!sprite && !solid) || fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;

    const Sprite::Description& picture = sprite.Describe();
    const auto add = [&](Rect place, Rect part) {
        const Quad quad = MakeQuad(place, part, color.WithAlpha(1));
        if (fillAmount >= 1) return mesh.Add(picture.texture, quad);
        for (const Region& region : FilledRegions(rect, fill, fillAmount)) {
            // Clip changes the vertices it is given, so each region starts from a fresh copy.
            std::vector<Vertex> piece(quad.begin(), quad.end());
            Clip(piece, region);
            mesh.Add(picture.texture, piece);
        }
    };

    if (sprite && mode == Mode::Sliced) {
        Slice(picture, rect, add);
    } else if (sprite && mode == Mode::Cover) {
        // The roles are the reverse of those in KeepAspect: the box's shape is fitted into the
        // picture. A 200 by 100 sprite in a square box shows the middle half of its width.
        add(rect, ScaledAboutCentre(picture.part, ShareOf(picture.size, rect.Size())));
    } else {
        add(rect, picture.part);
    }
}

void Image::Configure(const Properties& properties) {
    Graphic::Configure(properties);
    properties.Read("sprite", sprite);
    // Must come between the two reads: it needs the sprite, and a mode given in the properties
    // must win over it.
    if (HasBorder(sprite)) mode = Mode::Sliced;
    properties.Read("mode", mode, {"stretch", "keepAspect", "cover", "sliced"});
    properties.Read("solid", solid);
    properties.Read("fill", fill, {"right", "left", "up", "down", "clockwise", "counterClockwise"});
    properties.Read("fillAmount", fillAmount);

    const bool stretches = Self().anchorMin != Self().anchorMax;
    // Needs the sprite to have been read. A zero `sizeDelta` counts as no size only where the
    // anchors coincide.
    if (!stretches && Self().sizeDelta == Vec2{}) SetNativeSize();
}

void Image::CopyStateFrom(const Component& original) {
    Graphic::CopyStateFrom(original);
    const auto& other = static_cast<const Image&>(original);
    sprite = other.sprite;
    mode = other.mode;
    solid = other.solid;
    fill = other.fill;
    fillAmount = other.fillAmount;
}

}  // namespace VEY
