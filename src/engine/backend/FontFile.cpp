/*
 * Opens one font file twice, with HarfBuzz to measure letters and with FreeType to draw them.
 * `FontFile` forwards each call to the `Measurer` or the `Rasteriser` in its `Handles`. Measuring
 * works in font units and divides by the units per em, while drawing works in 64ths of a pixel.
 * Drawing first gets a letter's shape, from a small cache if it is there, and then renders a copy
 * of it at the pen's shift. Both halves change their own state as they work: the shaping buffer in
 * one, the face's size and the cached shapes in the other.
 */
#include "engine/backend/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace VEY {
namespace {

// Makes a C library's release function part of the pointer's type, so that the owner needs no
// stored deleter. Any status the function returns is dropped.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

[[noreturn]] void CannotOpen(const std::filesystem::path& file, const std::string& why) {
    throw std::runtime_error("Cannot open the font " + file.string() + ": " + why);
}

/// Measures with HarfBuzz, in the font's own units, which are exact.
class Measurer {
public:
    explicit Measurer(const std::filesystem::path& file)
        : blob_(hb_blob_create_from_file_or_fail(file.c_str())) {
        if (!blob_) CannotOpen(file, "it cannot be read");
        face_.reset(hb_face_create(blob_.get(), 0));
        // HarfBuzz makes a face even from data that is not a font, and such a face has no glyphs,
        // so the count is what tells.
        if (hb_face_get_glyph_count(face_.get()) == 0) CannotOpen(file, "it is no font");
        font_.reset(hb_font_create(face_.get()));
        unitsPerEm_ = static_cast<float>(hb_face_get_upem(face_.get()));
        // With the scale equal to the units per em, positions come back in font units. In a font
        // of 1000 units, an advance of 550 is then 0.55 em.
        hb_font_set_scale(font_.get(), static_cast<int>(unitsPerEm_), static_cast<int>(unitsPerEm_));
    }

    bool Has(char32_t code) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font_.get(), code, &glyph);
    }

    float Advance(char32_t code) const {
        return InEms(hb_font_get_glyph_h_advance(font_.get(), GlyphOf(code)));
    }

    float Ascent(char32_t code) const {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(font_.get(), GlyphOf(code), &extents);
        // The bearing is the height of the glyph's top edge above the baseline. The extents start
        // at zero, so a glyph without any gives 0.
        return InEms(extents.y_bearing);
    }

    /// How much nearer the right letter stands to the left one than their advances would put it.
    float Kerning(char32_t left, char32_t right) {
        // The buffer is reused between calls. Clearing it also resets its direction and script, so
        // these are set anew for each pair.
        hb_buffer_clear_contents(buffer_.get());
        const std::array<std::uint32_t, 2> pair{left, right};
        hb_buffer_add_utf32(buffer_.get(), pair.data(), pair.size(), 0, pair.size());
        // Letters are placed one by one, so a pair must stay two letters.
        static const std::array kFeatures{Without(HB_TAG('l', 'i', 'g', 'a')),
                                          Without(HB_TAG('c', 'l', 'i', 'g'))};
        // Set before the guess, which fills in just what is still unset. Left to right keeps the
        // glyphs in the order of the pair even for a script that runs the other way, so the first
        // glyph is the left one.
        hb_buffer_set_direction(buffer_.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer_.get());
        hb_shape(font_.get(), buffer_.get(), kFeatures.data(), kFeatures.size());

        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer_.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer_.get(), nullptr);
        // The font may still merge or split the pair by other rules, and then there are no two
        // places to compare.
        if (count != pair.size()) return 0;
        // Asked for the glyph that shaping chose, which may differ from the letter's usual one. If
        // its own advance is 600 and the pair gives it 540 with no offset on the right letter, the
        // result is -60 units, or -0.06 em in a font of 1000: negative is closer.
        const hb_position_t nominal = hb_font_get_glyph_h_advance(font_.get(), glyphs[0].codepoint);
        return InEms(places[0].x_advance + places[1].x_offset - nominal);
    }

private:
    static hb_feature_t Without(hb_tag_t tag) {
        return {tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    }

    /// The font's stand-in for a letter that it lacks.
    hb_codepoint_t GlyphOf(char32_t code) const {
        // Stays 0, the glyph that fonts keep for missing letters, when the lookup fails.
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font_.get(), code, &glyph);
        return glyph;
    }

    float InEms(hb_position_t units) const { return static_cast<float>(units) / unitsPerEm_; }

    Owned<hb_blob_t, hb_blob_destroy> blob_;
    Owned<hb_face_t, hb_face_destroy> face_;
    Owned<hb_font_t, hb_font_destroy> font_;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
    float unitsPerEm_ = 1;
};

/// FreeType's fixed point, in 64ths.
FT_Pos In64ths(float pixels) {
    // Rounds to the nearest step: 12.3 pixels are 787.2 steps and become 787. Sizes that round
    // alike therefore share a cached shape.
    return std::lround(pixels * 64);
}

/// Holds a glyph that FreeType may swap for another, as stroking and rendering do.
struct HeldGlyph {
    HeldGlyph() = default;
    HeldGlyph(const HeldGlyph&) = delete;
    // Leaves the other holder empty, so that the glyph is released once. FreeType ignores the
    // release of a null glyph.
    HeldGlyph(HeldGlyph&& other) noexcept : glyph(std::exchange(other.glyph, nullptr)) {}
    HeldGlyph& operator=(const HeldGlyph&) = delete;
    HeldGlyph& operator=(HeldGlyph&&) = delete;
    ~HeldGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

/// Rasterises with FreeType straight at the screen's size: its coverage is exact, so no finer picture needs
/// to be averaged down.
class Rasteriser {
public:
    explicit Rasteriser(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
        // Each handle goes to its owner as soon as it exists, so a later throw in this constructor
        // releases the earlier ones.
        library_.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) CannotOpen(file, "FreeType cannot read it");
        face_.reset(face);
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) throw std::runtime_error("Cannot make a stroker");
        stroker_.reset(stroker);
    }

    FontFile::Impression Rasterise(char32_t code, float pixelsPerEm, float outline, float shift, int margin) {
        // The cache owns this shape, and it may be gone after the next call of `ShapeOf`. It is
        // null if the letter could not be loaded or stroked.
        FT_Glyph shape = ShapeOf(code, In64ths(pixelsPerEm), In64ths(outline));
        if (!shape) return {};
        FT_Vector pen{In64ths(shift), 0};
        // Renders a copy, since the shape is kept for the letter's other shifts; the copy is ours only once
        // made.
        FT_Glyph copy = shape;
        if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, &pen, false) != 0) return {};
        HeldGlyph rendered;
        rendered.glyph = copy;
        return ImpressionOf(*reinterpret_cast<FT_BitmapGlyph>(rendered.glyph), margin);
    }

private:
    /// At 72 dots to the inch a point is a pixel.
    static constexpr FT_UInt kPixelsPerPoint = 72;
    /// Of the shapes kept, which are asked for again at each of the pen's shifts.
    static constexpr std::size_t kMostShapes = 256;

    struct ShapeKey {
        char32_t code;
        FT_Pos size;
        FT_Pos outline;
        friend auto operator<=>(const ShapeKey&, const ShapeKey&) = default;
    };

    /// The letter's outline at that size, or the stroke along it; kept, since stroking costs several times
    /// what rendering does.
    FT_Glyph ShapeOf(char32_t code, FT_Pos size, FT_Pos outline) {
        const ShapeKey key{code, size, outline};
        if (const auto known = shapes_.find(key); known != shapes_.end()) return known->second.glyph;
        HeldGlyph made = MakeShape(code, size, outline);
        if (!made.glyph) return nullptr;
        // Drops all the shapes at once, and before the new one goes in, since the pointer returned
        // below must stay valid.
        if (shapes_.size() >= kMostShapes) shapes_.clear();
        return shapes_.emplace(key, std::move(made)).first->second.glyph;
    }

    HeldGlyph MakeShape(char32_t code, FT_Pos size, FT_Pos outline) {
        HeldGlyph held;
        if (!SetSize(size)) return held;
        // Without hinting the outline keeps its true proportions at any size. Bitmaps built into
        // the font are refused because the stroker needs an outline.
        if (FT_Load_Char(face_.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return held;
        // Takes a copy, because the next letter loaded overwrites the face's own slot.
        if (FT_Get_Glyph(face_->glyph, &held.glyph) != 0) return held;
        if (outline > 0) {
            FT_Stroker_Set(stroker_.get(), outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // On success FreeType frees the plain outline and puts the stroke in its place. On
            // failure `held` still releases what it has.
            if (FT_Glyph_Stroke(&held.glyph, stroker_.get(), true) != 0) return {};
        }
        return held;
    }

    bool SetSize(FT_Pos size) {
        if (size == size_) return true;
        if (FT_Set_Char_Size(face_.get(), 0, size, kPixelsPerPoint, kPixelsPerPoint) != 0) return false;
        // Noted after FreeType has accepted the size, so a refused size is tried again next time.
        size_ = size;
        return true;
    }

    static FontFile::Impression ImpressionOf(const FT_BitmapGlyphRec& glyph, int margin) {
        const FT_Bitmap& coverage = glyph.bitmap;
        const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
        if (width == 0 || height == 0 || coverage.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

        // The margin counts on both sides: ink of 10 by 12 pixels with a margin of 2 needs a
        // bitmap of 14 by 16.
        Bitmap bitmap(width + 2 * margin, height + 2 * margin, {255, 255, 255, 0});
        for (int y = 0; y < height; ++y) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(y) * coverage.pitch;
            for (int x = 0; x < width; ++x) bitmap.At(x + margin, y + margin).a = row[x];
        }
        // `top` is the height of the first row above the baseline. With a top of 10, a height of
        // 12 and a margin of 2, the bottom is at -4.
        return {std::move(bitmap), glyph.left - margin, glyph.top - height - margin};
    }

    // Members are destroyed from the last to the first, so the order here matters: the shapes, the
    // stroker and the face must go before the library whose memory they use.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_FaceRec_, FT_Done_Face> face_;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker_;
    FT_Pos size_ = 0;
    std::map<ShapeKey, HeldGlyph> shapes_;
};

}  // namespace

struct FontFile::Handles {
    explicit Handles(const std::filesystem::path& file) : measuring(file), drawing(file) {}

    Measurer measuring;
    Rasteriser drawing;
};

FontFile::FontFile(const std::filesystem::path& file) : handles_(std::make_unique<Handles>(file)) {}
// Defined here, where `Handles` is complete, as deleting it requires.
FontFile::~FontFile() = default;

bool FontFile::Has(char32_t code) const {
    return handles_->measuring.Has(code);
}

float FontFile::Advance(char32_t code) const {
    return handles_->measuring.Advance(code);
}

float FontFile::Ascent(char32_t code) const {
    return handles_->measuring.Ascent(code);
}

float FontFile::Kerning(char32_t left, char32_t right) {
    return handles_->measuring.Kerning(left, right);
}

FontFile::Impression FontFile::Rasterise(char32_t code, float pixelsPerEm, float outline, float shift,
                                         int margin) {
    return handles_->drawing.Rasterise(code, pixelsPerEm, outline, shift, margin);
}

}  // namespace VEY
