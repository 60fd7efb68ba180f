#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/drawing/DrawList.h"

namespace VEY {

/// Whole screen pixels from the top left, `right` and `bottom` beyond the last.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    long Area() const { return static_cast<long>(Width()) * Height(); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Overlaps(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    PixelBox Joined(const PixelBox& other) const;
    PixelBox Within(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Every pixel whose centre may lie between these corners, which are all that triangles between them touch.
PixelBox BoxAround(std::span<const Vertex> corners);
/// The clip rectangle of an overlay batch, as the renderer is given it.
PixelBox ClipOf(const Overlay::Batch& batch);

/// Finds where a new draw list differs from the one before it, before either is drawn. The screen is cut into
/// tiles, and each tile is summed up by everything that touches it, in order: the texture and its stamp, the
/// material and each corner's place, colour and texture point. A tile whose sum is unchanged shows the same
/// pixels, so a quad that moves, changes, appears or goes marks its old and its new place alike, and so do
/// two that trade places in the order.
class Damage {
public:
    static constexpr int kTileSide = 16;
    /// More boxes than this are joined, since each one is a pass over the draw list.
    static constexpr std::size_t kMostBoxes = 32;

    /// The boxes to draw again, which may overlap; the whole screen if the size or the background changed,
    /// or after `Forget`. Keeps what it needs of the list for the next call.
    const std::vector<PixelBox>& Find(const DrawList& list);
    /// Makes the next `Find` give the whole screen.
    void Forget() { tiles_.clear(); }

private:
    void Sum(const DrawList& list);
    void CollectChanged();
    void JoinClosest();

    int columns_ = 0;
    int rows_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<std::uint64_t> tiles_;
    std::vector<std::uint64_t> before_;
    std::vector<PixelBox> boxes_;
    PixelBox screen_;
};

}  // namespace VEY
