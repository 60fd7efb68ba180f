#include "engine/text/Font.h"

#include <map>

#include "engine/core/World.h"
#include "engine/text/Letters.h"

namespace VEY {
namespace {

/// Only resizing the window, which asks for every letter at ever new sizes, comes near it.
constexpr std::size_t kMostGlyphs = 3000;
constexpr const char* kFullestFont = "Vollkorn-Bold";
constexpr Pixel kNoInk{255, 255, 255, 0};

struct FontShelf : Service {
    std::map<std::string, Font> fonts;
};

std::filesystem::path FileOf(const std::string& name) {
    return World::Current().ResourcePath("fonts/" + name + ".ttf");
}

struct InkBounds {
    explicit InkBounds(const Bitmap& bitmap) : left(bitmap.width), top(bitmap.height) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.At(x, y).a == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }

    int left, top, right = -1, bottom = -1;
};

int PixelOf(int subpixel) {
    return static_cast<int>(std::floor(static_cast<float>(subpixel) / Font::kSubpixels));
}

std::uint8_t Coverage(const Bitmap& fine, int left, int top) {
    int ink = 0;
    for (int y = std::max(top, 0); y < std::min(top + Font::kSubpixels, fine.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + Font::kSubpixels, fine.width); ++x)
            ink += fine.At(x, y).a;
    }
    return static_cast<std::uint8_t>(ink / (Font::kSubpixels * Font::kSubpixels));
}

/// Averages subpixels into pixels, and leaves a clear pixel all round for smooth edges when scaled or turned.
Font::Glyph Reduce(const FontFile::Impression& fine, int shift) {
    const InkBounds ink(fine.bitmap);
    if (ink.right < 0) return {};

    const int originX = fine.penX - shift, originY = fine.penY;
    const int left = PixelOf(ink.left - originX) - 1, right = PixelOf(ink.right - originX) + 2;
    const int top = PixelOf(ink.top - originY) - 1, bottom = PixelOf(ink.bottom - originY) + 2;
    Bitmap bitmap(right - left, bottom - top, kNoInk);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            bitmap.At(x - left, y - top).a =
                Coverage(fine.bitmap, originX + x * Font::kSubpixels, originY + y * Font::kSubpixels);
        }
    }
    const Texture texture = Texture::FromPixels(std::move(bitmap));
    const Vec2 corner{static_cast<float>(left), static_cast<float>(-bottom)};
    return {texture, {corner, corner + texture.Size()}};
}

}  // namespace

Font& Font::Named(const std::string& name) {
    return World::Use<FontShelf>().fonts.try_emplace(name, name).first->second;
}

bool Font::Exists(const std::string& name) {
    return World::Use<FontShelf>().fonts.contains(name) || std::filesystem::exists(FileOf(name));
}

Font::Font(const std::string& name) : name_(name), file_(FileOf(name)), capHeight_(file_.Ascent(U'H')) {}

Font& Font::Bold() {
    if (name_.ends_with("Bold") || name_.ends_with("Black")) return *this;
    return Named(name_.substr(0, name_.find('-')) + "-Bold");
}

Font& Font::Covering(char32_t code) {
    if (code < U' ' || MeasuresOf(code).present) return *this;
    Font& fullest = Named(kFullestFont);
    return fullest.MeasuresOf(code).present ? fullest : *this;
}

char32_t Font::Shown(char32_t code) {
    if (code < U' ') return U' ';
    return MeasuresOf(code).present ? code : U'?';
}

const Font::Measures& Font::MeasuresOf(char32_t code) {
    const auto [entry, isNew] = measures_.try_emplace(code);
    if (isNew) entry->second = {file_.Has(code), file_.Advance(code)};
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // A measured width runs to the end of the ink, and a letter's ink may reach past its advance, as an
        // f's hook does. Each term below ends in the same letter or starts after the same bar, so that the
        // overhang and the bar's own kerning cancel out, and only the pair's kerning is left.
        const auto width = [this](const std::string& text) { return file_.Width(text); };
        const std::string first = ToUtf8(left), second = ToUtf8(right);
        entry->second =
            width('|' + first + second) - width('|' + first) - width(second) + width(first) - Advance(left);
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphFor(GlyphKey key) {
    const std::uint64_t packed =
        std::uint64_t{key.code} << 32 | key.size << 16 | key.outline << 2 | key.shift;
    if (const auto known = glyphs_.find(packed); known != glyphs_.end()) return known->second;
    if (glyphs_.size() >= kMostGlyphs) glyphs_.clear();
    return glyphs_[packed] = Reduce(file_.Rasterise(key.code, key.size, key.outline), key.shift);
}

}  // namespace VEY
