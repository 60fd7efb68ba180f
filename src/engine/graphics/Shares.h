#pragma once

#include <algorithm>
#include <array>

#include "engine/graphics/PictureSize.h"

/// A smaller picture may be halved where it is drawn small, against shimmering. A larger one is kept at the
/// share of its size that the screen shows, in sixths, in a few steps, so that a window that grows as it
/// opens seldom needs its pictures decoded again.
namespace VEY::Shares {

inline constexpr int kLongestHalvedSide = 640;
inline constexpr std::array<int, 3> kSteps{3, 4, 5};
inline constexpr int kWhole = 6;
/// A share is taken that shows a picture this much larger than it is, which nobody sees.
inline constexpr float kUnseenStretch = 1.05f;

inline bool IsLarge(PictureSize whole) {
    return std::max(whole.width, whole.height) > kLongestHalvedSide;
}

/// The share in which a large picture drawn at `texelsPerPixel` is kept.
inline int For(float texelsPerPixel) {
    for (const int share : kSteps) {
        if (static_cast<float>(share) * texelsPerPixel * kUnseenStretch >= kWhole) return share;
    }
    return kWhole;
}

inline int Of(int pixels, int share) {
    return std::max(1, (pixels * share + kWhole - 1) / kWhole);
}

inline PictureSize SizeAt(PictureSize whole, int share) {
    return {Of(whole.width, share), Of(whole.height, share)};
}

/// The size at which a picture drawn at `texelsPerPixel` is kept.
inline PictureSize Kept(PictureSize whole, float texelsPerPixel) {
    return IsLarge(whole) ? SizeAt(whole, For(texelsPerPixel)) : whole;
}

}  // namespace VEY::Shares
