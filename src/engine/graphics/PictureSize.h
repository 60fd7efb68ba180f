#pragma once

#include <cstdint>
#include <limits>
#include <span>

namespace VEY {

struct PictureSize {
    /// From a PNG or JPEG file, without decoding it. Throws when it is neither, is cut short, or is absurdly
    /// large.
    static PictureSize Read(std::span<const std::uint8_t> file);
    /// No limit, where a size is asked for.
    static constexpr PictureSize Largest() {
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }

    int width = 0;
    int height = 0;
};

}  // namespace VEY
