/*
 * Walks the object tree, sorts the graphics it finds from back to front, and writes each one's
 * quads to the draw list in screen pixels. Build first collects light items, then takes them one
 * at a time through a shared mesh: built and moved to the screen, stripped of quads out of view,
 * cut by masks and appended as runs. Mask outlines are worked out on first use and kept until the
 * next Build, since they depend on the camera.
 */
#include "engine/drawing/FrameBuilder.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawModifier.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/VertexEffect.h"

namespace VEY {
namespace {

// Half a step of an eight-bit channel; anything fainter rounds to zero.
constexpr float kFaintestAlpha = 0.5f / 255;
/// Beyond this many texels to a pixel, filtering skips texels and fine lines shimmer.
constexpr float kMostTexelsPerPixel = 2.2f;
constexpr int kMostHalvings = 2;

// The area of the parallelogram on two edges, so a quad is measured by three of its corners.
float AreaOf(Vec2 corner, Vec2 next, Vec2 previous) {
    return std::abs(Affine{next - corner, previous - corner}.Determinant());
}

/// The quad that is shrunk least decides, or a squeezed middle slice would blur the corners of a frame.
float TexelsPerPixel(std::span<const Vertex> quads, Vec2 textureSize) {
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < quads.size(); i += kQuadCorners) {
        const float texels =
            AreaOf(quads[i].uv, quads[i + 1].uv, quads[i + 3].uv) * textureSize.x * textureSize.y;
        const float pixels = AreaOf(quads[i].position, quads[i + 1].position, quads[i + 3].position);
        // The root turns a ratio of areas into one along a side: 64 by 64 texels on 16 by 16
        // pixels give 4. A quad without area gives infinity or no number, and std::min then keeps
        // what it had.
        least = std::min(least, std::sqrt(texels / pixels));
    }
    return least;
}

// Each halving doubles the limit: 2 texels to a pixel need none, 4 need one, and from just above
// 4.4 it is two, however large the value.
int HalvingsFor(float texelsPerPixel) {
    int halvings = 0;
    while (halvings < kMostHalvings &&
           texelsPerPixel > kMostTexelsPerPixel * static_cast<float>(1 << halvings))
        ++halvings;
    return halvings;
}

// Tests the box around the quad, so a slanted one near a corner may be kept though none of it
// shows. One that only touches the edge is dropped.
bool IsOnScreen(std::span<const Vertex> quad, Vec2 screenSize) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [top, bottom] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right > 0 && left < screenSize.x && bottom > 0 && top < screenSize.y;
}

void ApplyEffects(const Object& object, std::span<Vertex> face) {
    for (const auto& component : object.Components()) {
        auto* effect = InRole<VertexEffect>(*component);
        if (effect && effect->enabled) effect->ModifyMesh(face);
    }
}

}  // namespace

void FrameBuilder::Build(DrawList& list) {
    const Camera& camera = Camera::Main();
    worldToScreen_ = camera.ToScreen();
    list.screenSize = camera.screenSize;
    list.background = camera.background;
    list.vertices.clear();
    list.runs.clear();
    list.overlay = Overlay::Main().batches;

    items_.clear();
    openings_.clear();
    Collect(World::Current().Root(), {});
    // Not a stable sort, which would ask for a buffer in every frame.
    std::ranges::sort(items_, [](const Item& a, const Item& b) {
        // The sequence differs for each item, so equals keep their tree order even in an unstable
        // sort.
        return a.order < b.order || (!(b.order < a.order) && a.sequence < b.sequence);
    });
    for (const Item& item : items_) {
        Log::Guard([&] {
            BuildMesh(item);
            Append(item, list);
        });
    }
}

void FrameBuilder::Collect(const Object& object, const DrawContext& context) {
    // Leaves out the children as well as the object itself.
    if (context.alpha < kFaintestAlpha || context.toWorld.Determinant() == 0) return;

    // Before the children, so that at equal order a child lies in front of its parent.
    if (object.Carries(Graphic::kRole)) CollectGraphics(object, context);
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActive()) Collect(*child, context.Enter(*child));
    }
}

void FrameBuilder::CollectGraphics(const Object& object, const DrawContext& context) {
    for (const auto& component : object.Components()) {
        const auto* graphic = InRole<Graphic>(*component);
        if (!graphic || !graphic->enabled) continue;
        const float alpha = graphic->color.a * context.alpha;
        if (alpha < kFaintestAlpha) continue;
        items_.push_back(
            {graphic, graphic->SortingIn(context), context.toWorld, alpha, context.mask, items_.size()});
    }
}

// Effects work on the mesh in the object's own space, so they must run before the vertices are
// moved to the screen.
void FrameBuilder::BuildMesh(const Item& item) {
    mesh_.Reset(worldToScreen_ * item.toWorld);
    item.graphic->BuildMesh(mesh_);
    if (item.graphic->Self().Carries(VertexEffect::kRole)) ApplyEffects(item.graphic->Self(), mesh_.Face());
    for (Vertex& vertex : mesh_.Vertices()) {
        vertex.position = mesh_.ToScreen() * vertex.position;
        vertex.color.a *= item.alpha;
    }
}

void FrameBuilder::Append(const Item& item, DrawList& list) {
    const SpriteMask* ownMask = item.graphic->mask.Get();
    std::size_t begin = 0;
    for (const auto& [texture, end] : mesh_.Runs()) {
        KeepOnScreen(mesh_.Vertices().subspan(begin, end - begin), list.screenSize);
        // Moved on before the loop can skip a run that has nothing left to show.
        begin = end;
        // Measured on whole quads, since the pieces that masks leave may have other shapes, and
        // after those off the screen are gone, so that they have no say.
        const float texelsPerPixel = TexelsPerPixel(quads_, texture.Size());

        if (ownMask && ownMask->enabled && ownMask->Self().IsActive()) ApplyMask(*ownMask);
        // Each mask names the next one outwards, until there is none. The graphic's own mask above
        // is applied alone, without its outer ones.
        for (const SpriteMask* mask = item.mask; mask;) mask = ApplyMask(*mask);
        if (quads_.empty()) continue;

        list.vertices.insert(list.vertices.end(), quads_.begin(), quads_.end());
        list.runs.push_back({texture, texture.Stamp(), item.graphic->material, HalvingsFor(texelsPerPixel),
                             texelsPerPixel, quads_.size()});
    }
}

void FrameBuilder::KeepOnScreen(std::span<const Vertex> quads, Vec2 screenSize) {
    quads_.clear();
    for (std::size_t first = 0; first < quads.size(); first += kQuadCorners) {
        const auto quad = quads.subspan(first, kQuadCorners);
        if (IsOnScreen(quad, screenSize)) quads_.insert(quads_.end(), quad.begin(), quad.end());
    }
}

const SpriteMask* FrameBuilder::ApplyMask(const SpriteMask& mask) {
    const Opening& opening = OpeningOf(mask);
    clipped_.clear();
    opening.stencil.Apply(quads_, clipped_);
    // Stencil reads one buffer while it appends to the other; swapping lets both keep their
    // memory.
    quads_.swap(clipped_);
    return opening.outerMask;
}

// The reference outlasts later insertions, as an unordered_map does not move its elements.
const FrameBuilder::Opening& FrameBuilder::OpeningOf(const SpriteMask& mask) {
    if (const auto known = openings_.find(&mask); known != openings_.end()) return known->second;

    const Affine toScreen = worldToScreen_ * mask.Self().ToWorld();
    const auto outline = [&](float inset) {
        std::vector<Vec2> corners = mask.Outline(inset);
        for (Vec2& corner : corners) corner = toScreen * corner;
        return corners;
    };
    const Ref<Object> parent = mask.Self().Parent();
    // Asks the parent's context, so that the chain leads up the tree and ends at null.
    Opening opening{{outline(0), outline(mask.softness)}, parent ? DrawContext::Of(*parent).mask : nullptr};
    return openings_.emplace(&mask, std::move(opening)).first->second;
}

}  // namespace VEY
