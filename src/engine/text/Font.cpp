/*
 * Loads typefaces by name and keeps what has been worked out about their letters. The fonts sit in
 * a service of the world, in a map whose references stay good as more are added. Each font fills
 * its caches on demand: measures and kerning stay, while pictures are dropped all together when
 * there are too many. MakeFigures and MeasureFigures only fill those caches early.
 */
#include "engine/text/Font.h"

#include <map>
#include <string_view>
#include <utility>

#include "engine/core/World.h"

namespace VEY {
namespace {

/// Only resizing the window, which asks for every letter at ever new sizes, comes near it.
constexpr std::size_t kMostGlyphs = 3000;
constexpr const char* kFullestFont = "Vollkorn-Bold";
/// Clear pixels all round a letter, for smooth edges when it is scaled or turned.
constexpr int kMargin = 1;
constexpr std::u32string_view kFigures = U"0123456789";
/// What numbers are written with.
constexpr std::u32string_view kInNumbers = U"0123456789+-,./:%";

struct FontShelf : Service {
    std::map<std::string, Font> fonts;
};

std::filesystem::path FileOf(const std::string& name) {
    return World::Current().ResourcePath("fonts/" + name + ".ttf");
}

Font::Glyph GlyphOf(FontFile::Impression ink) {
    if (ink.bitmap.pixels.empty()) return {};
    const Texture texture = Texture::FromPixels(std::move(ink.bitmap));
    const Vec2 corner{static_cast<float>(ink.left), static_cast<float>(ink.bottom)};
    return {texture, {corner, corner + texture.Size()}};
}

float InPixels(int subpixels) {
    return static_cast<float>(subpixels) / Font::kSubpixels;
}

std::uint64_t PackedKey(Font::GlyphKey key) {
    // The fields must not overlap: shift has 2 bits, outline 14, and size must stay under 32768,
    // or its shifted int turns negative. Size 72, outline 6 and shift 2 fill the lower half with
    // 72 * 65536 + 6 * 4 + 2 = 4718618.
    return std::uint64_t{key.code} << 32 | key.size << 16 | key.outline << 2 | key.shift;
}

}  // namespace

Font& Font::Named(const std::string& name) {
    return World::Use<FontShelf>().fonts.try_emplace(name, name).first->second;
}

bool Font::Exists(const std::string& name) {
    return World::Use<FontShelf>().fonts.contains(name) || std::filesystem::exists(FileOf(name));
}

// The cap height is read from file_, which must therefore stay declared before it.
Font::Font(const std::string& name) : name_(name), file_(FileOf(name)), capHeight_(file_.Ascent(U'H')) {}

Font& Font::Bold() {
    if (name_.ends_with("Bold") || name_.ends_with("Black")) return *this;
    // "Vollkorn-Regular" becomes "Vollkorn-Bold"; a name without a dash just gets the ending.
    return Named(name_.substr(0, name_.find('-')) + "-Bold");
}

Font& Font::Covering(char32_t code) {
    if (code < U' ' || MeasuresOf(code).present) return *this;
    Font& fullest = Named(kFullestFont);
    // If neither font has the letter, this one stays, and Shown gives a question mark.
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
    if (isNew) entry->second = file_.Kerning(left, right);
    return entry->second;
}

const Font::Glyph& Font::GlyphFor(GlyphKey key) {
    const std::uint64_t packed = PackedKey(key);
    if (const auto known = glyphs_.find(packed); known != glyphs_.end()) return known->second;
    if (glyphs_.size() >= kMostGlyphs) {
        glyphs_.clear();
        // The marks must go with the pictures, or MakeFigures would take the lost figures for
        // made.
        figuresMade_.clear();
    }
    return glyphs_[packed] = GlyphOf(file_.Rasterise(key.code, InPixels(key.size), InPixels(key.outline),
                                                     InPixels(key.shift), kMargin));
}

void Font::MeasureFigures() {
    if (std::exchange(figuresMeasured_, true)) return;
    for (const char32_t left : kInNumbers) {
        for (const char32_t right : kInNumbers) Kerning(Shown(left), Shown(right));
    }
}

void Font::MakeFigures(int size, int outline, int shifts) {
    // Code 0 stands for all figures, and the number of shifts takes the place of a shift. If
    // GlyphFor clears the caches midway, this mark goes too, and the next call makes up for the
    // lost ones.
    if (!figuresMade_.insert(PackedKey({0, size, outline, shifts})).second) return;
    for (const char32_t figure : kFigures) {
        if (!MeasuresOf(figure).present) continue;
        for (int shift = 0; shift < shifts; ++shift) GlyphFor({figure, size, outline, shift});
    }
}

}  // namespace VEY
