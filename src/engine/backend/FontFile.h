#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace VEY {

/// Measures and rasterises the letters of one font file, and remembers nothing. Measures are in ems.
class FontFile {
public:
    /// White, with the ink as alpha, in whole pixels.
    struct Impression {
        /// Empty for a letter without ink.
        Bitmap bitmap;
        /// The bitmap's bottom left corner, in pixels from the pen, y upwards.
        int left = 0;
        int bottom = 0;
    };

    /// Throws when the file is missing or is no font.
    explicit FontFile(const std::filesystem::path& file);
    ~FontFile();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    float Ascent(char32_t code) const;
    /// How far the letter after `left` moves from where its advance puts it, when it is `right`.
    float Kerning(char32_t left, char32_t right);

    /// With the pen `shift` pixels right of a pixel's edge, and `margin` clear pixels all round. With an
    /// `outline`, just a stroke that reaches that many pixels to either side of the letter's edge.
    Impression Rasterise(char32_t code, float pixelsPerEm, float outline, float shift, int margin);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace VEY
