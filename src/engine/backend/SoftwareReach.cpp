#include "engine/backend/SoftwareReach.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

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

bool SoftwareReach::Holds(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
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

void SoftwareReach::Split(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const {
    const auto held = [&](std::size_t first) {
        return Holds(vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]);
    };
    std::size_t first = 0;
    while (first + 2 < indices.size() && held(first)) first += 3;
    if (first + 2 >= indices.size()) return;

    std::vector<int> within(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(first));
    for (; first + 2 < indices.size(); first += 3) {
        if (held(first)) {
            within.insert(within.end(), {indices[first], indices[first + 1], indices[first + 2]});
            continue;
        }
        // Copies, since appending may move the vertices.
        const SDL_Vertex a = vertices[indices[first]], b = vertices[indices[first + 1]],
                         c = vertices[indices[first + 2]];
        AppendWithin(a, b, c, kMostSplits, vertices, within);
    }
    indices = std::move(within);
}

void SoftwareReach::AppendWithin(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                 int splitsLeft, std::vector<SDL_Vertex>& vertices,
                                 std::vector<int>& indices) const {
    if (splitsLeft == 0 || Holds(a, b, c)) {
        // Corners of their own: the renderer takes two triangles that share two corners for a rectangle
        // when it can, and these are none.
        const int next = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {next, next + 1, next + 2});
        return;
    }
    const SDL_Vertex centre = Centre(a, b, c);
    AppendWithin(a, b, centre, splitsLeft - 1, vertices, indices);
    AppendWithin(b, c, centre, splitsLeft - 1, vertices, indices);
    AppendWithin(c, a, centre, splitsLeft - 1, vertices, indices);
}

}  // namespace VEY
