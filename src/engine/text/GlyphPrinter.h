#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace VEY {

class Mesh;
struct TextLayout;

/// Adds a laid-out text to a mesh, with letters rasterised for the pixels that they will cover.
class GlyphPrinter {
public:
    GlyphPrinter(const TextLayout& layout, Mesh& mesh);

    /// In `color`, but for the letters that have one of their own.
    void PrintFace(Color color) const;
    /// All in one colour, moved by `offset`; with an `outline`, just a stroke that reaches that far.
    void PrintDecoration(Color color, float outline, Vec2 offset) const;

private:
    void Print(Color color, bool useLetterColors, float outline, Vec2 offset) const;

    const TextLayout& layout_;
    Mesh& mesh_;
    /// Of the rasterised letters, to a unit of the object's space.
    float pixelsPerUnit_;
    /// Moves the object's origin onto the corner of a screen pixel.
    Vec2 snap_;
};

}  // namespace VEY
