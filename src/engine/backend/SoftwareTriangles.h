#pragma once

#include <vector>

#include "engine/backend/Sdl.h"

namespace VEY {

/// Lays a triangle list out for SDL's software renderer (2.26), which draws it right only when:
/// - no corner's texel coordinate times its triangle's doubled area leaves 32 bits, past which the picture is
///   sampled from the wrong place, torn along the diagonal, or read beyond its end;
/// - no two triangles in a row share two corners, since it takes such a pair for a rectangle where it can and
///   copies that instead, which a clip rectangle then samples otherwise than the whole.
class SoftwareTriangles {
public:
    /// For a texture of this size, drawn at the renderer's scale.
    SoftwareTriangles(SDL_Point textureSize, SDL_FPoint scale) : textureSize_(textureSize), scale_(scale) {}

    /// Gives each triangle corners of its own, and splits those that it cannot reach into some that it can:
    /// the same pixels, but for a texel here and there along the new edges.
    void LayOut(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const;

private:
    /// Whether the renderer draws this triangle whole.
    bool Reaches(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void AppendWithin(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int splitsLeft,
                      std::vector<SDL_Vertex>& vertices) const;

    SDL_Point textureSize_;
    SDL_FPoint scale_;
};

}  // namespace VEY
