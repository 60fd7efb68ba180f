/*
 * Reduces a frame to one checksum per tile and turns the tiles whose checksum differs from the
 * last frame's into a short list of boxes. Find drives it all: it fixes the grid, moves the old
 * sums aside, lets Sum fill in the new ones, then has CollectChanged form boxes and JoinClosest
 * merge them down to the limit. Sum and CollectChanged rely on the grid, screen box and frame sum
 * that Find sets first. The frame sum is also the start value of each tile.
 */
#include "engine/drawing/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/drawing/Mesh.h"

namespace VEY {
namespace {

/// Far enough beyond any screen; what is not a number goes there too, so that it marks the whole screen.
constexpr float kFar = 1 << 20;
/// With more changed runs of tiles than this, each row's are joined first, since joining the closest two
/// compares every pair.
constexpr std::size_t kManyBoxes = 256;

std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9;
    value ^= value >> 27;
    value *= 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

// Chains one value onto a sum. The result depends on the order of the values, which is how two
// overlapping quads that trade places change a tile's sum.
std::uint64_t Then(std::uint64_t sum, std::uint64_t next) {
    return Mix(sum ^ next) + 0x9e3779b97f4a7c15;
}

std::uint64_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint64_t SumOf(std::uint64_t sum, std::span<const Vertex> vertices) {
    static_assert(sizeof(Vertex) % sizeof(std::uint64_t) == 0);
    std::uint64_t words[sizeof(Vertex) / sizeof(std::uint64_t)];
    for (const Vertex& vertex : vertices) {
        std::memcpy(words, &vertex, sizeof(Vertex));
        for (const std::uint64_t word : words) sum = Then(sum, word);
    }
    return sum;
}

// The comparison is false for a value that is not a number, so that becomes -kFar here and kFar in
// Above. The clamp also keeps the cast within the range of int.
int Below(float value) {
    return static_cast<int>(std::floor(value >= -kFar ? std::min(value, kFar) : -kFar));
}

int Above(float value) {
    return static_cast<int>(std::ceil(value <= kFar ? std::max(value, -kFar) : kFar));
}

// The texture enters through its stamp alone. Vertices are left out, so that Sum can work this out
// once for a run and chain each quad's corners onto it.
std::uint64_t SumOf(const DrawList::Run& run) {
    std::uint64_t sum = Then(run.stamp, static_cast<std::uint64_t>(run.material));
    sum = Then(sum, static_cast<std::uint64_t>(run.halvings));
    return Then(sum, Bits(run.texelsPerPixel));
}

std::uint64_t SumOf(const Overlay::Batch& batch) {
    std::uint64_t sum = SumOf(Then(batch.texture.Stamp(), 1), batch.vertices);
    for (const int index : batch.indices) sum = Then(sum, static_cast<std::uint64_t>(index));
    const PixelBox clip = ClipOf(batch);
    for (const int side : {clip.left, clip.top, clip.right, clip.bottom})
        sum = Then(sum, static_cast<std::uint64_t>(side));
    return sum;
}

std::uint64_t SumOfScreen(const DrawList& list) {
    std::uint64_t sum = Then(Bits(list.screenSize.x), Bits(list.screenSize.y));
    for (const float channel : {list.background.r, list.background.g, list.background.b, list.background.a})
        sum = Then(sum, Bits(channel));
    return sum;
}

/// What joining them costs: the pixels that are drawn again without need.
long Waste(const PixelBox& a, const PixelBox& b) {
    return a.Joined(b).Area() - a.Area() - b.Area();
}

}  // namespace

PixelBox PixelBox::Joined(const PixelBox& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

// With no corners the box stays inside out, from kFar to -kFar, and so counts as empty.
PixelBox BoxAround(std::span<const Vertex> corners) {
    float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    bool isNumber = true;
    for (const Vertex& corner : corners) {
        const Vec2 at = corner.position;
        // Must be noted separately: std::min and std::max, called in this order, drop a coordinate
        // that is not a number, and the box would come out too small.
        isNumber = isNumber && !std::isnan(at.x) && !std::isnan(at.y);
        left = std::min(left, at.x);
        top = std::min(top, at.y);
        right = std::max(right, at.x);
        bottom = std::max(bottom, at.y);
    }
    if (!isNumber) return {Below(-kFar), Below(-kFar), Above(kFar), Above(kFar)};
    return {Below(left), Below(top), Above(right), Above(bottom)};
}

PixelBox ClipOf(const Overlay::Batch& batch) {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const Vec2 size = batch.clip.Size();
    // Position and size are rounded separately. A clip from 0.4 to 10.6 starts at 0 and is 10
    // wide, so it ends at 10, though its right edge alone would round to 11.
    const int left = whole(batch.clip.min.x), top = whole(batch.clip.min.y);
    return {left, top, left + whole(size.x), top + whole(size.y)};
}

const std::vector<PixelBox>& Damage::Find(const DrawList& list) {
    screen_ = {0, 0, Above(list.screenSize.x), Above(list.screenSize.y)};
    // Rounded up, so the last column and row may be cut short. A screen of 1920 by 1080 has 120
    // columns and 68 rows, the last of them 8 pixels high.
    columns_ = (screen_.right + kTileSide - 1) / kTileSide;
    rows_ = (screen_.bottom + kTileSide - 1) / kTileSide;
    const std::uint64_t frame = SumOfScreen(list);
    // Compared before the swap, while tiles_ still holds the last frame. After Forget, or on the
    // first call, it is empty and its size does not match the grid.
    const bool sameScreen = frame == frame_ && tiles_.size() == static_cast<std::size_t>(columns_ * rows_);
    frame_ = frame;
    std::swap(tiles_, before_);
    // Needed even if the whole screen is returned, since the next call compares with these sums.
    Sum(list);

    boxes_.clear();
    if (!sameScreen) {
        boxes_.push_back(screen_);
        return boxes_;
    }
    CollectChanged();
    while (boxes_.size() > kMostBoxes) JoinClosest();
    return boxes_;
}

void Damage::Sum(const DrawList& list) {
    tiles_.assign(static_cast<std::size_t>(columns_ * rows_), frame_);
    const auto mark = [&](PixelBox box, std::uint64_t sum) {
        // Keeps the tile indices below within the grid, as boxes may reach far off the screen.
        box = box.Within(screen_);
        if (box.IsEmpty()) return;
        // The far sides are exclusive, hence the -1: a box from 10 to 32 touches columns 0 and 1,
        // one from 10 to 33 also column 2.
        for (int row = box.top / kTileSide; row <= (box.bottom - 1) / kTileSide; ++row) {
            std::uint64_t* tile = &tiles_[static_cast<std::size_t>(row * columns_)];
            for (int column = box.left / kTileSide; column <= (box.right - 1) / kTileSide; ++column)
                tile[column] = Then(tile[column], sum);
        }
    };

    std::span<const Vertex> rest = list.vertices;
    for (const DrawList::Run& run : list.runs) {
        const std::uint64_t look = SumOf(run);
        for (std::size_t quad = 0; quad < run.vertexCount; quad += kQuadCorners) {
            const std::span<const Vertex> corners = rest.subspan(quad, kQuadCorners);
            mark(BoxAround(corners), SumOf(look, corners));
        }
        // Runs hold no start of their own. Their vertices lie end to end in the list, so the order
        // of the runs must match that of the vertices.
        rest = rest.subspan(run.vertexCount);
    }
    for (const Overlay::Batch& batch : list.overlay)
        mark(BoxAround(batch.vertices).Within(ClipOf(batch)), SumOf(batch));
}

void Damage::CollectChanged() {
    const auto changed = [&](int row, int column) {
        const auto tile = static_cast<std::size_t>(row * columns_ + column);
        return tiles_[tile] != before_[tile];
    };
    // Runs of changed tiles along each row, joined with the same run of the row above.
    const auto collect = [&](bool rowAsOne) {
        boxes_.clear();
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if (!changed(row, column)) continue;
                int end = column + 1;
                // With changed tiles 2, 3 and 7, the plain pass stops at 4 and gives two boxes,
                // from 32 to 64 and from 112 to 128. With rowAsOne the search goes on, and end
                // moves to 8 for one box from 32 to 128.
                for (int next = end; next < columns_; ++next) {
                    if (changed(row, next))
                        end = next + 1;
                    else if (!rowAsOne)
                        break;
                }
                const PixelBox box =
                    PixelBox{column * kTileSide, row * kTileSide, end * kTileSide, (row + 1) * kTileSide}
                        .Within(screen_);
                const auto above = std::ranges::find_if(boxes_, [&](const PixelBox& other) {
                    return other.left == box.left && other.right == box.right && other.bottom == box.top;
                });
                if (above != boxes_.end())
                    above->bottom = box.bottom;
                else
                    boxes_.push_back(box);
                // The tile at end is unchanged or beyond the row, so the loop's own step may skip
                // it.
                column = end;
            }
        }
    };
    collect(false);
    // The second pass starts afresh and leaves at most one box per row.
    if (boxes_.size() > kManyBoxes) collect(true);
}

// Needs at least two boxes. The waste is negative where boxes overlap: two of 32 by 32, shifted by
// 16, join to 1536 pixels against 2048 apart, so such pairs go first.
void Damage::JoinClosest() {
    std::size_t first = 0, second = 1;
    long least = std::numeric_limits<long>::max();
    for (std::size_t a = 0; a < boxes_.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
            if (const long waste = Waste(boxes_[a], boxes_[b]); waste < least) {
                least = waste;
                first = a;
                second = b;
            }
        }
    }
    boxes_[first] = boxes_[first].Joined(boxes_[second]);
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace VEY
