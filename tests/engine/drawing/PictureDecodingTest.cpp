#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "engine/backend/Codec.h"
#include "engine/graphics/Texture.h"
#include "support/Folders.h"

namespace VEY {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// A play background, 1920 x 1080, which is kept at the share that covers the screen.
class PictureDecoding : public testing::Test {
protected:
    const std::string jpeg = ReadFile(kAssetFolder / "episodes/001/Episode001GameplayBG.resource");
};

TEST_F(PictureDecoding, AJpegIsDecodedSmallerOnlyWhereItStaysAsLargeAsAsked) {
    const Bitmap whole = DecodePicture(jpeg);
    ASSERT_EQ(whole.width, 1920);
    ASSERT_EQ(whole.height, 1080);
    for (const PictureSize most : {PictureSize{1280, 720}, PictureSize{250, 900}, PictureSize{1919, 1}}) {
        const Bitmap scaled = DecodePicture(jpeg, most);
        EXPECT_GE(scaled.width, most.width) << most.width << 'x' << most.height;
        EXPECT_GE(scaled.height, std::min(most.height, whole.height)) << most.width << 'x' << most.height;
        EXPECT_LE(scaled.width, whole.width);
    }
    EXPECT_LT(DecodePicture(jpeg, {1280, 720}).width, whole.width);
    EXPECT_EQ(DecodePicture(jpeg, {1920, 1080}).width, whole.width);
}

TEST_F(PictureDecoding, APictureDecodedAheadSmallerGivesThatSizeAndWholeWhenAskedForIt) {
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    const Texture texture = Texture::FromEncoded(bytes, [](PictureSize) { return PictureSize{1280, 720}; });
    const Bitmap ahead = texture.Pixels({1280, 720});
    EXPECT_EQ(ahead.width, 1280);
    EXPECT_EQ(ahead.height, 720);
    EXPECT_EQ(texture.Pixels().width, 1920);
}

TEST_F(PictureDecoding, OnlyAFileAskedForAheadIsDecodedBeforeItIsDrawn) {
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    // The same work, queued first: were it begun, it would be done by the time the other is.
    const Texture later = Texture::FromEncoded(bytes);
    const Texture ahead = Texture::FromEncoded(bytes, [](PictureSize whole) { return whole; });
    for (int wait = 0; wait < 500 && !ahead.IsDecodedAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(ahead.IsDecodedAhead());
    EXPECT_FALSE(later.IsDecodedAhead());
    EXPECT_EQ(later.Pixels().width, 1920);
}

// The play screen's overlay: a colour picture and a grey one for its alpha, kept at the share the screen
// shows.
TEST(Cutout, MergesItsHalvesAtTheSizeAskedFor) {
    const Texture colour = Texture::FromPixels(Bitmap(1400, 20, {200, 10, 10, 255}));
    const Texture alpha = Texture::FromPixels(Bitmap(1400, 20, {0, 128, 0, 255}));
    const Texture overlay = Texture::Cutout(colour, alpha);
    for (const PictureSize most : {PictureSize{700, 10}, PictureSize::Largest()}) {
        const Bitmap merged = overlay.Pixels(most);
        ASSERT_EQ(merged.width, std::min(most.width, 1400));
        ASSERT_EQ(merged.height, std::min(most.height, 20));
        EXPECT_EQ(merged.At(merged.width / 2, merged.height / 2).a, 128);
        EXPECT_EQ(merged.At(0, 0).r, 200);
    }
}

/// Holds back every painting until it is let go: one as large as all that may be in hand stops those behind
/// it.
class HeldPainters {
public:
    HeldPainters()
        : blocker_(PaintAside(
              [held = release_.get_future().share()] {
                  held.wait();
                  return Bitmap();
              },
              std::size_t{64} << 20)) {}

    void Release() {
        release_.set_value();
        blocker_.wait();
    }

private:
    std::promise<void> release_;
    std::future<Bitmap> blocker_;
};

/// Counts the paintings that were left to the thread that asked for the pixels, as a skipped decoding is.
Texture Counted(std::atomic<int>& painted, std::atomic<int>& paintedLate) {
    return {4, 4, [&painted, &paintedLate, asking = std::this_thread::get_id()] {
                ++painted;
                if (std::this_thread::get_id() == asking) ++paintedLate;
                return Bitmap(4, 4);
            }};
}

TEST(DecodingAhead, SkipsAPictureThatIsGoneBeforeItsTurnComes) {
    HeldPainters painters;
    std::atomic<int> painted = 0, paintedLate = 0;
    Counted(painted, paintedLate).DecodeAhead();
    const Texture kept = Counted(painted, paintedLate);
    kept.DecodeAhead();

    painters.Release();
    EXPECT_EQ(kept.Pixels().width, 4);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(paintedLate, 0);
}

TEST(DecodingAhead, GoesOnForThePictureThatTheDecodedOneReplaces) {
    HeldPainters painters;
    std::atomic<int> painted = 0, paintedLate = 0;
    const Texture shown = Texture::Blank(1, 1);
    {
        const Texture arriving = Counted(painted, paintedLate);
        arriving.DecodeAhead();
        shown.Replace(arriving);
    }

    painters.Release();
    EXPECT_EQ(shown.Pixels().width, 4);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(paintedLate, 0);
}

}  // namespace
}  // namespace VEY
