#include "engine/backend/SoftwareTriangles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace VEY {
namespace {

/// The software renderer's corners lie on a grid of half pixels.
constexpr std::int64_t kFixedPointScale = 2;
constexpr std::int64_t kLargestProduct = std::numeric_limits<int>::max();
/// Each split divides the area by three; eight leave a 6,561st of it, enough for any screen and picture.
constexpr int kMostSplits = 8;

/// As the renderer takes it: truncated to a whole pixel, then to its grid.
std::int64_t OnGrid(float coordinate, float scale) {
    return static_cast<std::int64_t>(static_cast<int>(coordinate * scale)) * kFixedPointScale;
}

int Texel(float fraction, int side) {
    return std::abs(static_cast<int>(fraction * static_cast<float>(side)));
}

/// Its centroid, which keeps every new corner off the triangle's edges, so that no neighbour gains a corner
/// in the middle of the edge that they share.
SDL_Vertex Centre(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const auto third = [](float x, float y, float z) { return (x + y + z) / 3; };
    const auto channel = [](Uint8 x, Uint8 y, Uint8 z) { return static_cast<Uint8>((x + y + z + 1) / 3); };
    return {
        {third(a.position.x, b.position.x, c.position.x), third(a.position.y, b.position.y, c.position.y)},
        {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
         channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)},
        {third(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x),
         third(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)}};
}

}  // namespace

bool SoftwareTriangles::Reaches(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    const std::int64_t ax = OnGrid(a.position.x, scale_.x), ay = OnGrid(a.position.y, scale_.y);
    const std::int64_t doubledArea =
        (OnGrid(b.position.x, scale_.x) - ax) * (OnGrid(c.position.y, scale_.y) - ay) -
        (OnGrid(b.position.y, scale_.y) - ay) * (OnGrid(c.position.x, scale_.x) - ax);
    // Whichever corner the renderer starts from.
    int texel = 0;
    for (const SDL_Vertex* corner : {&a, &b, &c}) {
        texel = std::max(
            {texel, Texel(corner->tex_coord.x, textureSize_.x), Texel(corner->tex_coord.y, textureSize_.y)});
    }
    return std::abs(doubledArea) * texel <= kLargestProduct;
}

void SoftwareTriangles::LayOut(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const {
    std::vector<SDL_Vertex> apart;
    apart.reserve(indices.size());
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        AppendWithin(vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]],
                     kMostSplits, apart);
    }
    vertices = std::move(apart);
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
}

void SoftwareTriangles::AppendWithin(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                     int splitsLeft, std::vector<SDL_Vertex>& vertices) const {
    if (splitsLeft == 0 || Reaches(a, b, c)) {
        vertices.insert(vertices.end(), {a, b, c});
        return;
    }
    const SDL_Vertex centre = Centre(a, b, c);
    AppendWithin(a, b, centre, splitsLeft - 1, vertices);
    AppendWithin(b, c, centre, splitsLeft - 1, vertices);
    AppendWithin(c, a, centre, splitsLeft - 1, vertices);
}

}  // namespace VEY
