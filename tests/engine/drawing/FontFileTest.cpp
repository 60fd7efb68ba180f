/*
 * Checks how letters are rasterised from the Cabin font: which files are refused, where the ink
 * lies about the pen and the baseline, and whether shapes kept from earlier calls alter later
 * ones. Sizes and places are compared with a tolerance, since bitmaps have whole pixels, while a
 * repeated drawing has to match exactly.
 */
#include "engine/backend/FontFile.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/Folders.h"
#include "support/TempFolder.h"

namespace VEY {
namespace {

using testing::HasSubstr;

constexpr float kPixelsPerEm = 30;
constexpr int kMargin = 1;

FontFile Cabin() {
    return FontFile(kAssetFolder / "resources/fonts/Cabin-Medium.ttf");
}

/// Across the ink, in pixels from the pen.
float MiddleOfInk(const FontFile::Impression& ink) {
    // The mean of the pixel centres, each weighted by its alpha, so soft edges move it by
    // fractions of a pixel. Two equal columns at x 0 and 1 give (0.5 + 1.5) / 2 = 1, to which the
    // left edge is added. There must be some ink, or this divides zero by zero.
    double weighted = 0, total = 0;
    for (int y = 0; y < ink.bitmap.height; ++y) {
        for (int x = 0; x < ink.bitmap.width; ++x) {
            weighted += (x + 0.5) * ink.bitmap.At(x, y).a;
            total += ink.bitmap.At(x, y).a;
        }
    }
    return static_cast<float>(ink.left + weighted / total);
}

bool IsClearAllRound(const Bitmap& bitmap) {
    for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.At(x, 0).a != 0 || bitmap.At(x, bitmap.height - 1).a != 0) return false;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        if (bitmap.At(0, y).a != 0 || bitmap.At(bitmap.width - 1, y).a != 0) return false;
    }
    return true;
}

TEST(FontFileTest, RefusesAMissingFileOrOneThatIsNoFont) {
    const TempFolder folder;
    const std::filesystem::path notes = folder / "notes.ttf";
    std::ofstream(notes) << "not a font";
    for (const std::filesystem::path& file : {folder / "missing.ttf", notes}) {
        EXPECT_THAT([&] { FontFile{file}; }, testing::ThrowsMessage<std::runtime_error>(
                                                 HasSubstr("Cannot open the font " + file.string())));
    }
}

TEST(FontFileTest, DrawsALetterOnItsBaselineWithAClearMargin) {
    FontFile font = Cabin();
    const FontFile::Impression face = font.Rasterise(U'H', kPixelsPerEm, 0, 0, kMargin);
    EXPECT_TRUE(IsClearAllRound(face.bitmap));
    // An H stands on the baseline, so what lies below it is the margin alone.
    EXPECT_EQ(face.bottom, -kMargin);
    EXPECT_NEAR(face.bitmap.height - 2 * kMargin, font.Ascent(U'H') * kPixelsPerEm, 1);
    EXPECT_TRUE(font.Rasterise(U' ', kPixelsPerEm, 0, 0, kMargin).bitmap.pixels.empty());
}

TEST(FontFileTest, AnOutlineReachesBeyondTheLetterAndAShiftMovesItsInk) {
    FontFile font = Cabin();
    const FontFile::Impression face = font.Rasterise(U'l', kPixelsPerEm, 0, 0, kMargin);
    const FontFile::Impression ring = font.Rasterise(U'l', kPixelsPerEm, 2, 0, kMargin);
    // An outline of 2 pixels adds 2 on either side: the left edge moves by 2, the width grows by 4
    // and the middle stays.
    EXPECT_NEAR(ring.left, face.left - 2, 1);
    EXPECT_NEAR(ring.bitmap.width, face.bitmap.width + 4, 1);
    EXPECT_NEAR(MiddleOfInk(ring), MiddleOfInk(face), 0.3);

    const FontFile::Impression shifted = font.Rasterise(U'l', kPixelsPerEm, 0, 2.f / 3, kMargin);
    EXPECT_NEAR(MiddleOfInk(shifted) - MiddleOfInk(face), 2.f / 3, 0.05);
}

TEST(FontFileTest, ALetterKeptForItsOtherShiftsComesOutAsIfDrawnAfresh) {
    constexpr float kOutline = 2;
    FontFile font = Cabin();
    // Each shift, drawn after the others have left their shapes behind.
    for (const float shift : {0.f, 1.f / 3, 2.f / 3, 0.f}) {
        for (const float outline : {0.f, kOutline}) {
            const FontFile::Impression kept = font.Rasterise(U'g', kPixelsPerEm, outline, shift, kMargin);
            // A font opened for this one call has no earlier shapes to reuse.
            const FontFile::Impression fresh = Cabin().Rasterise(U'g', kPixelsPerEm, outline, shift, kMargin);
            EXPECT_EQ(kept.bitmap.pixels, fresh.bitmap.pixels) << shift << ' ' << outline;
            EXPECT_EQ(std::pair(kept.left, kept.bottom), std::pair(fresh.left, fresh.bottom)) << shift;
        }
    }
}

}  // namespace
}  // namespace VEY
