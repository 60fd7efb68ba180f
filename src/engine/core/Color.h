/*
 * Plain float arithmetic on colours: the operators treat alpha like any other channel and clamp
 * nothing, so adding two opaque colours gives an alpha of 2.
 */
#pragma once

#include <cstdint>

namespace VEY {

/// Channels run from 0 to 1; alpha is not premultiplied. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts the wanted byte down and masks it, so bits above the lowest 24 are ignored:
        // 0xff8000 gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color p, Color q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClearWhite{1, 1, 1, 0};

}  // namespace VEY
