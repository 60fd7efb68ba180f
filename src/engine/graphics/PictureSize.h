#pragma once

#include <cstdint>
#include <span>

namespace VEY {

struct PictureSize {
    /// From a PNG or JPEG file, without decoding it. Throws when it is neither, is cut short, or is absurdly
    /// large.
    static PictureSize Read(std::span<const std::uint8_t> file);

    int width = 0;
    int height = 0;
};

}  // namespace VEY
