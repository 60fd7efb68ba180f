#pragma once

#include <cstdint>
#include <vector>

namespace VEY {

/// Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in rows from the top left corner.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    bool IsOpaque() const;
    void Desaturate();
    /// At half the width and height, rounded up.
    Bitmap Halved() const;
    /// Each pixel the average of the area that it covers.
    Bitmap Shrunk(int newWidth, int newHeight) const;
    /// With its outermost pixels repeated once all round.
    Bitmap Extruded() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace VEY
