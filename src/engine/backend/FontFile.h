#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"

namespace VEY {

/// Measures and rasterises the letters of one font file, and remembers nothing. Measures are in ems.
class FontFile {
public:
    /// White, with the ink as alpha. The pen stood on the baseline at (`penX`, `penY`).
    struct Impression {
        Bitmap bitmap;
        int penX = 0;
        int penY = 0;
    };

    /// Throws when the file is missing or is no font.
    explicit FontFile(const std::filesystem::path& file);
    ~FontFile();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    float Ascent(char32_t code) const;
    /// With kerning.
    float Width(const std::string& text) const;

    /// With an `outline`, just a stroke that reaches that many pixels to either side of the letter's edge.
    Impression Rasterise(char32_t code, int pixelsPerEm, int outline);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace VEY
