#include "engine/drawing/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace VEY {
namespace {

/// Shelves come in a few heights, so that letters of one size share one.
constexpr int kHeightStep = 8;

}  // namespace

std::optional<ShelfPacker::Spot> ShelfPacker::Reserve(int width, int height) {
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        const bool snug = candidate.height >= shelfHeight && candidate.height <= shelfHeight * 3 / 2;
        return snug && candidate.used + width <= side_;
    });
    if (shelf == shelves_.end()) {
        if (width > side_ || usedHeight_ + shelfHeight > side_) return {};
        shelf = shelves_.insert(shelf, {usedHeight_, shelfHeight});
        usedHeight_ += shelfHeight;
    }
    return Spot{std::exchange(shelf->used, shelf->used + width), shelf->top};
}

}  // namespace VEY
