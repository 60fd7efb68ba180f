#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Vertex.h"

namespace VEY {

/// Raw triangles over everything else, for developers' tools. They stay until they are changed.
class Overlay : public Service {
public:
    /// Positions and the clip rectangle are screen pixels.
    struct Batch {
        Texture texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Rect clip;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    static Overlay& Main() { return World::Use<Overlay>(); }

    std::vector<Batch> batches;
};

}  // namespace VEY
