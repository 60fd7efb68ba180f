#include "engine/text/GlyphPrinter.h"

#include "engine/drawing/Mesh.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace VEY {
namespace {

constexpr float kSmallestZoom = 0.5f;
constexpr float kMostPixelsPerEm = 240;
/// A letter looks better shrunk than enlarged, so the next larger step is taken early.
constexpr float kStepBias = 0.2f;
/// From this size on nobody sees half a pixel, and a letter is rasterised once rather than for each shift.
constexpr float kWholePixelEm = 24;

/// Zoom goes in steps of half an octave, so that a text whose scale is animated keeps its letters.
float SteppedZoom(float zoom) {
    return std::exp2(std::round(2 * std::log2(std::max(zoom, kSmallestZoom)) + kStepBias) / 2);
}

int InSubpixels(float pixels) {
    return static_cast<int>(std::lround(pixels * Font::kSubpixels));
}

}  // namespace

GlyphPrinter::GlyphPrinter(const TextLayout& layout, Mesh& mesh) : layout_(layout), mesh_(mesh) {
    const Affine& toScreen = mesh.ToScreen();
    const float unzoomed = Camera::Main().PixelsPerUnit();
    const float zoom = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length()) / unzoomed;
    pixelsPerUnit_ = std::min(unzoomed * SteppedZoom(zoom), kMostPixelsPerEm / layout.size);

    const bool pixelForPixel = (toScreen.xAxis - Vec2{pixelsPerUnit_, 0}).Length() < pixelsPerUnit_ / 1000;
    if (pixelForPixel) snap_ = toScreen.Unmap({std::round(toScreen.origin.x), std::round(toScreen.origin.y)});
}

void GlyphPrinter::PrintFace(Color color) const {
    Print(color, true, 0, {});
}

void GlyphPrinter::PrintDecoration(Color color, float outline, Vec2 offset) const {
    Print(color, false, outline, offset);
    mesh_.EndDecoration();
}

void GlyphPrinter::Print(Color color, bool useLetterColors, float outline, Vec2 offset) const {
    const int size = std::max(InSubpixels(layout_.size * pixelsPerUnit_), 1);
    const int stroke = std::clamp(InSubpixels(outline * pixelsPerUnit_), 0, size);
    const Vec2 moved{std::round(offset.x * pixelsPerUnit_), std::round(offset.y * pixelsPerUnit_)};

    const bool wholePixels = size >= InSubpixels(kWholePixelEm);
    for (const auto& [letter, font, pen] : layout_.letters) {
        if (letter.code == U' ') continue;
        if (Font::IsFigure(letter.code)) font->MakeFigures(size, stroke, wholePixels ? 1 : Font::kSubpixels);
        Vec2 exact = pen * pixelsPerUnit_;
        if (wholePixels) exact.x = std::round(exact.x);
        const Vec2 pixel{std::floor(exact.x), std::round(exact.y)};
        const int shift =
            std::min(static_cast<int>((exact.x - pixel.x) * Font::kSubpixels), Font::kSubpixels - 1);
        const Font::Glyph& glyph = font->GlyphFor({letter.code, size, stroke, shift});
        if (!glyph.texture) continue;

        const auto local = [&](Vec2 corner) { return (pixel + moved + corner) / pixelsPerUnit_ + snap_; };
        const Color ink = useLetterColors ? letter.color.value_or(color) : color;
        mesh_.Add(glyph.texture,
                  MakeQuad({local(glyph.place.min), local(glyph.place.max)}, Sprite::kWhole, ink));
    }
}

}  // namespace VEY
