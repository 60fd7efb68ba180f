#pragma once

#include <vector>

#include "engine/backend/Sdl.h"

namespace VEY {

/// SDL's software renderer (2.26) multiplies a corner's texel coordinate by the triangle's doubled area in
/// 32 bits. Past that, a large picture drawn large is sampled from the wrong place, torn along its diagonal,
/// or read beyond its end. What a triangle list needs so that each of its triangles stays within that reach.
class SoftwareReach {
public:
    /// For a texture of this size, drawn at the renderer's scale.
    SoftwareReach(SDL_Point textureSize, SDL_FPoint scale) : textureSize_(textureSize), scale_(scale) {}

    bool Holds(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    /// Splits every triangle of the list that it does not hold, in place, into triangles that it does. The
    /// triangles that it holds are left as they are, and the list is not touched when it holds all of them.
    void Split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const;

private:
    void AppendWithin(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int splitsLeft,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const;

    SDL_Point textureSize_;
    SDL_FPoint scale_;
};

}  // namespace VEY
