/*
 * Builds up the quads of one graphic, and notes where the texture changes and where the decoration
 * ends.
 */
#include "engine/drawing/Mesh.h"

namespace VEY {

// The texture's y runs downwards, so the lower corners take part.max.y.
Quad MakeQuad(Rect place, Rect part, Color color) {
    return {{{place.min, color, {part.min.x, part.max.y}},
             {{place.max.x, place.min.y}, color, part.max},
             {place.max, color, {part.max.x, part.min.y}},
             {{place.min.x, place.max.y}, color, part.min}}};
}

void AppendAsQuads(std::span<const Vertex> polygon, std::vector<Vertex>& quads) {
    // A fan around corner 0, two triangles at a time. Five corners give 0, 1, 2, 3 and 0, 3, 4, 4;
    // fewer than three give nothing.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const std::size_t last = std::min(i + 2, polygon.size() - 1);
        quads.insert(quads.end(), {polygon[0], polygon[i], polygon[i + 1], polygon[last]});
    }
}

void Mesh::Reset(const Affine& toScreen) {
    toScreen_ = toScreen;
    vertices_.clear();
    runs_.clear();
    decorationEnd_ = 0;
}

void Mesh::Add(const Texture& texture, std::span<const Vertex> convexPolygon) {
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0});
    AppendAsQuads(convexPolygon, vertices_);
    runs_.back().end = vertices_.size();
}

void Mesh::Add(const Mesh& other) {
    const std::size_t start = vertices_.size();
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (const auto& [texture, end] : other.runs_) {
        if (runs_.empty() || runs_.back().texture != texture) runs_.push_back({texture, 0});
        runs_.back().end = start + end;
    }
    // Face is a single stretch up to the end, so decoration in the other mesh also hides all that
    // was here before it.
    if (other.decorationEnd_ > 0) decorationEnd_ = start + other.decorationEnd_;
}

}  // namespace VEY
