/*
 * Holds the pixel work on images in memory: shrinking, greying and adding a border. Both ways of
 * shrinking weight colours by alpha but average alpha itself plainly. Apart from Desaturate, which
 * changes the bitmap in place, the operations leave it as it is.
 */
#include "engine/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace VEY {
namespace {

/// Weighted by alpha, so that the colour of clear pixels does not seep in.
Pixel Average(const std::array<Pixel, 4>& pixels) {
    int r = 0, g = 0, b = 0, a = 0, weights = 0;
    for (const Pixel pixel : pixels) {
        // The 1 keeps the sum above zero when all four are clear. One pixel with red 200 and alpha
        // 255 beside three clear black ones gives 200 * 256 / 259, so red stays at 197 while alpha
        // falls to 63.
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

/// The stretch of a row or column that one shrunk pixel covers, in pixels of the original.
struct Cover {
    float start = 0;
    float end = 0;

    int First() const { return static_cast<int>(start); }
    // The end is exclusive: a cover from 2.5 to 5 takes in pixels 2 to 4, with shares of 0.5, 1
    // and 1.
    int Last() const { return static_cast<int>(std::ceil(end)) - 1; }
    float ShareOf(int pixel) const {
        return std::min(end, static_cast<float>(pixel + 1)) - std::max(start, static_cast<float>(pixel));
    }
};

// Cuts the length into equal stretches, so 5 to 2 gives 0 to 2.5 and 2.5 to 5. The upper bound
// stops rounding from reaching past the last pixel. Needs a positive `to`.
std::vector<Cover> CoversOf(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    std::vector<Cover> covers(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float start = static_cast<float>(i) * step;
        covers[static_cast<std::size_t>(i)] = {start, std::min(static_cast<float>(from), start + step)};
    }
    return covers;
}

}  // namespace

// True for a bitmap without pixels.
bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 1000, so greys keep their value and the result fits a byte. Pure
        // red becomes 76.
        const int luma = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(luma);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // With an odd width the last column pairs with itself: of 5 columns, the third new one
            // takes column 4 twice. Rows do the same.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.At(x, y) = Average({At(left, top), At(right, top), At(left, bottom), At(right, bottom)});
        }
    }
    return half;
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    const std::vector<Cover> columns = CoversOf(width, newWidth), rows = CoversOf(height, newHeight);
    Bitmap shrunk(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const Cover& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < newWidth; ++x) {
            const Cover& column = columns[static_cast<std::size_t>(x)];
            // Weighted by alpha as in halving, so that the colour of clear pixels does not seep in.
            float r = 0, g = 0, b = 0, a = 0, weights = 0, area = 0;
            for (int j = row.First(); j <= row.Last(); ++j) {
                for (int i = column.First(); i <= column.Last(); ++i) {
                    const Pixel pixel = At(i, j);
                    const float share = column.ShareOf(i) * row.ShareOf(j);
                    const float weight = share * static_cast<float>(pixel.a + 1);
                    r += weight * pixel.r;
                    g += weight * pixel.g;
                    b += weight * pixel.b;
                    a += share * pixel.a;
                    weights += weight;
                    area += share;
                }
            }
            // Rounded, since a float sum may end just below a whole number and a plain cast would
            // then lose a step.
            const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
            shrunk.At(x, y) = {byte(r / weights), byte(g / weights), byte(b / weights), byte(a / area)};
        }
    }
    return shrunk;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(width + 2, height + 2);
    for (int y = 0; y < larger.height; ++y) {
        // Clamping repeats the first and last rows, and the corners with them: with two rows, the
        // four new ones read 0, 0, 1, 1. Needs at least one pixel each way.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &larger.At(1, y));
        larger.At(0, y) = row[0];
        larger.At(width + 1, y) = row[width - 1];
    }
    return larger;
}

}  // namespace VEY
