#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Overlay.h"

namespace VEY {

/// All that one frame shows, from back to front. Equal lists give equal pictures.
struct DrawList {
    /// Consecutive quads that look alike.
    struct Run {
        Texture texture;
        std::uint64_t stamp = 0;
        Material material = Material::Normal;
        /// How many times the texture may be halved, because it is drawn that small.
        int halvings = 0;
        /// Along each side, in the quad that is shrunk least.
        float texelsPerPixel = 1;
        std::size_t vertexCount = 0;

        friend bool operator==(const Run&, const Run&) = default;
    };

    Vec2 screenSize;
    Color background;
    /// Four to a quad, in screen pixels.
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    std::vector<Overlay::Batch> overlay;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace VEY
