#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VEY {

/// Art is measured on a screen 720 pixels high, which shows 10.8 world units.
constexpr float kUnitsPerDesignPixel = 0.015f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Turns design pixels into world units.
constexpr float Px(float designPixels) {
    return designPixels * kUnitsPerDesignPixel;
}

/// In the world, x grows to the right and y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point that lies the given fractions of the way from `min` to `max`.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Maps one plane to another: where its two axes and its origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;

    /// The point that maps to `point`; the origin where the plane has been scaled to nothing.
    constexpr Vec2 Unmap(Vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        const Vec2 p = point - origin;
        return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / determinant;
    }
};

/// Not clamped, so that eases can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

/// The turn of at most 180 degrees either way that leads from one angle to another.
inline float ShortestTurn(float fromDegrees, float toDegrees) {
    return std::remainder(toDegrees - fromDegrees, 360.f);
}

}  // namespace VEY
