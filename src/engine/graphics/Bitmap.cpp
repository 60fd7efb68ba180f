#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <array>

namespace VEY {
namespace {

/// Weighted by alpha, so that the colour of clear pixels does not seep in.
Pixel Average(const std::array<Pixel, 4>& pixels) {
    int r = 0, g = 0, b = 0, a = 0, weights = 0;
    for (const Pixel pixel : pixels) {
        const int weight = pixel.a + 1;
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a;
        weights += weight;
    }
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(r / weights), byte(g / weights), byte(b / weights), byte(a / 4)};
}

}  // namespace

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : pixels) {
        const int luma = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(luma);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.At(x, y) = Average({At(left, top), At(right, top), At(left, bottom), At(right, bottom)});
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &larger.At(1, y));
        larger.At(0, y) = row[0];
        larger.At(width + 1, y) = row[width - 1];
    }
    return larger;
}

}  // namespace VEY
