#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backend/FontFile.h"
#include "engine/graphics/Texture.h"

namespace VEY {

/// A typeface, with the measures and the pictures of its letters that have been asked for. Measures are in
/// ems.
class Font {
public:
    /// Sizes and places of letters are counted this much finer than the screen, so that a letter can stand
    /// between its pixels.
    static constexpr int kSubpixels = 3;

    /// All but `code` are counted in subpixels.
    struct GlyphKey {
        char32_t code;
        int size;
        int outline;
        /// How far right of a pixel's edge the pen stands.
        int shift;
    };
    struct Glyph {
        /// Null for a letter without ink.
        Texture texture;
        /// In pixels from the pen, y upwards.
        Rect place;
    };

    static bool IsFigure(char32_t code) { return code >= U'0' && code <= U'9'; }

    /// The current world's "resources/fonts/<name>.ttf". Throws when there is none.
    static Font& Named(const std::string& name);
    static bool Exists(const std::string& name);
    explicit Font(const std::string& name);

    /// The bold one of its family, or itself if it is at least that heavy.
    Font& Bold();
    /// Itself, unless it lacks that letter and the font with the most letters has it.
    Font& Covering(char32_t code);

    /// The letter that is drawn for `code`: itself, or a stand-in if the font lacks it.
    char32_t Shown(char32_t code);
    float Advance(char32_t code) { return MeasuresOf(code).advance; }
    float Kerning(char32_t left, char32_t right);
    /// Measures every figure and the kerning of every pair in numbers, unless done before, for the same
    /// reason as `MakeFigures`: a new pair costs more than the rest of a number's layout.
    void MeasureFigures();
    float CapHeight() const { return capHeight_; }

    /// Good until the next call.
    const Glyph& GlyphFor(GlyphKey key);
    /// Rasterises all ten figures at this size and outline, at the first `shifts`, unless done before: a
    /// number that changes while it is watched would otherwise make its figures one by one, each in the
    /// frame that first shows it.
    void MakeFigures(int size, int outline, int shifts);

private:
    struct Measures {
        bool present;
        float advance;
    };

    const Measures& MeasuresOf(char32_t code);

    std::string name_;
    FontFile file_;
    float capHeight_;
    std::unordered_map<char32_t, Measures> measures_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_set<std::uint64_t> figuresMade_;
    bool figuresMeasured_ = false;
};

}  // namespace VEY
