#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/graphics/Vertex.h"

namespace VEY {

constexpr std::size_t kQuadCorners = 4;
using Quad = std::array<Vertex, kQuadCorners>;

/// Shows `part` of a texture upright in `place`, where y grows upwards.
Quad MakeQuad(Rect place, Rect part, Color color);

/// Cuts a convex polygon into quads, of which the last may have a corner twice.
void AppendAsQuads(std::span<const Vertex> polygon, std::vector<Vertex>& quads);

/// The quads of one graphic, in its object's space.
class Mesh {
public:
    /// The vertices from the end of the previous run up to `end` show one texture.
    struct Run {
        Texture texture;
        std::size_t end;
    };

    /// Empties it for the next graphic.
    void Reset(const Affine& toScreen);
    const Affine& ToScreen() const { return toScreen_; }

    /// A null texture is plain white.
    void Add(const Texture& texture, std::span<const Vertex> convexPolygon);
    /// Adds what `other` holds, and hides from vertex effects what it hides.
    void Add(const Mesh& other);
    /// Hides all that has been added so far from vertex effects.
    void EndDecoration() { decorationEnd_ = vertices_.size(); }

    std::span<Vertex> Vertices() { return vertices_; }
    std::span<Vertex> Face() { return Vertices().subspan(decorationEnd_); }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    Affine toScreen_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::size_t decorationEnd_ = 0;
};

}  // namespace VEY
