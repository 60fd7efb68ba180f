#pragma once

#include <unordered_map>
#include <vector>

#include "engine/drawing/Clipping.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Mesh.h"

namespace VEY {

/// Turns the current world into a draw list. It keeps its buffers from frame to frame.
class FrameBuilder {
public:
    void Build(DrawList& list);

private:
    struct Item {
        const Graphic* graphic;
        DrawOrder order;
        Affine toWorld;
        float alpha;
        const SpriteMask* mask;
        /// Its place in the tree, which decides between equals.
        std::size_t sequence;
    };
    struct Opening {
        Stencil stencil;
        const SpriteMask* outerMask;
    };

    void Collect(const Object& object, const DrawContext& context);
    void CollectGraphics(const Object& object, const DrawContext& context);
    void BuildMesh(const Item& item);
    void Append(const Item& item, DrawList& list);
    void KeepOnScreen(std::span<const Vertex> quads, Vec2 screenSize);
    /// Returns the next mask up the tree.
    const SpriteMask* ApplyMask(const SpriteMask& mask);
    const Opening& OpeningOf(const SpriteMask& mask);

    Affine worldToScreen_;
    std::vector<Item> items_;
    std::unordered_map<const SpriteMask*, Opening> openings_;
    Mesh mesh_;
    std::vector<Vertex> quads_;
    std::vector<Vertex> clipped_;
};

}  // namespace VEY
