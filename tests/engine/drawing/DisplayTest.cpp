/*
 * Draws sprites to an offscreen display and reads the pixels back, through a screenshot file or a
 * direct capture. Besides what the picture looks like, the tests watch how much work it took:
 * textures made from a function count their decodings, and Draw tells whether there was anything
 * to draw. Others check textures and bitmaps without a display: decoding ahead on workers,
 * shrinking, and joining colour with alpha. The last fixture repeats a capture on SDL's software
 * renderer.
 */
#include "engine/backend/Display.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "DrawingTest.h"
#include "engine/core/Log.h"
#include "engine/graphics/SpriteRenderer.h"

namespace VEY {
namespace {

constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255};

class DisplayTest : public DrawingTest {
protected:
    // Where nothing is drawn, a capture shows blue.
    DisplayTest() { Camera::Main().background = kBlue; }

    static Texture Plain(Pixel pixel, int side = 4) { return Texture::FromPixels({side, side, pixel}); }

    // Sprites are 2 units square, at ten pixels to the unit with the origin in the middle. With x
    // at -8 the centre is column 20, so the sprite covers columns 10 to 29 and rows 40 to 59.
    static SpriteRenderer& AddSprite(const Texture& texture, float x = 0) {
        SpriteRenderer& renderer = Object::Create("Sprite").Add<SpriteRenderer>();
        renderer.sprite = Sprite::Sized(texture, {2, 2});
        renderer.Self().SetX(x);
        return renderer;
    }

    std::vector<std::uint8_t> Screenshot() {
        const auto file =
            std::filesystem::temp_directory_path() / ("shot-" + std::to_string(getpid()) + ".png");
        display_.SaveScreenshot(file);
        std::ifstream stream(file, std::ios::binary);
        // The file can go already, since the open stream still reads its contents on a POSIX
        // system.
        std::filesystem::remove(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    Display display_{{.width = 200, .height = 100, .offscreen = true}};
};

TEST_F(DisplayTest, AScreenshotShowsSpritesMaterialsAndTheOverlay) {
    Bitmap cornered(20, 20, kRedPixel);
    // Marks the top left corner, so the test sees which way up the picture is and whether flipX
    // moves the corner to the right.
    cornered.At(0, 0) = kGreenPixel;
    const Texture texture = Texture::FromPixels(cornered);
    AddSprite(texture, -8);
    AddSprite(texture, -5).flipX = true;
    AddSprite(texture, -2).material = Material::Greyed;
    AddSprite(texture, 1).material = Material::Additive;
    // The second texture's green channel becomes the alpha: 51 of 255 is 0.2, so green over blue
    // gives 0.2 * 255 = 51 green and 0.8 * 255 = 204 blue.
    AddSprite(Texture::Cutout(Plain(kGreenPixel, 400), Plain({0, 51, 0, 255}, 400)), 4);
    // The triangle reaches far beyond its clip of 5 by 5 pixels, so (4, 4) is the last green pixel
    // on the diagonal and (5, 5) is background.
    Overlay::Main().batches = {{.vertices = {{{0, 0}, kGreen}, {{400, 0}, kGreen}, {{0, 400}, kGreen}},
                                .indices = {0, 1, 2},
                                .clip = {{0, 0}, {5, 5}}}};

    const Bitmap shot = Texture::FromEncoded(Screenshot()).Pixels();
    ASSERT_EQ(shot.width, 200);
    EXPECT_EQ(shot.At(10, 40), kGreenPixel);
    EXPECT_EQ(shot.At(29, 59), kRedPixel);
    EXPECT_EQ(shot.At(59, 40), kGreenPixel);
    EXPECT_EQ(shot.At(80, 50), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(shot.At(110, 50), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(shot.At(140, 50), (Pixel{0, 51, 204, 255}));
    EXPECT_EQ(shot.At(4, 4), kGreenPixel);
    EXPECT_EQ(shot.At(5, 5), kBluePixel);
}

TEST_F(DisplayTest, DecodesOnlyWhatIsDrawnAndDrawsOnlyWhatHasChanged) {
    int decodings = 0;
    const Texture texture(4, 4, [&] { return ++decodings, Bitmap(4, 4, kRedPixel); });
    // At x = 50 the sprite's centre would be column 600 of a screen 200 wide, so its picture must
    // not be decoded.
    Object& object = AddSprite(texture, 50).Self();
    EXPECT_TRUE(display_.Draw());
    EXPECT_EQ(decodings, 0);

    // A move makes one frame worth drawing and the next one idle. The second move uses the picture
    // already there, so the count stays at 1.
    for (const float x : {1.f, 0.f}) {
        object.SetX(x);
        EXPECT_TRUE(display_.Draw());
        EXPECT_FALSE(display_.Draw());
    }
    EXPECT_EQ(decodings, 1);

    // The sprite itself is untouched; the new content of its texture alone must cause a redraw.
    texture.Replace(Plain(kGreenPixel));
    EXPECT_TRUE(display_.Draw());
    EXPECT_EQ(display_.Capture().At(100, 50), kGreenPixel);
}

TEST_F(DisplayTest, TheNewPicturesOfAFrameAreDecodedSideBySide) {
    constexpr int kPictures = 2;
    std::mutex mutex;
    std::condition_variable started;
    int decoding = 0;
    std::atomic<int> metTheOthers = 0;
    // Each decoding waits until the other has begun, which succeeds only if they run at the same
    // time. The limit of 5 seconds turns decoding in turn into a failed count instead of a hang.
    const auto waitForTheOthers = [&] {
        std::unique_lock lock(mutex);
        ++decoding;
        started.notify_all();
        // One after another, each would wait in vain.
        if (started.wait_for(lock, std::chrono::seconds(5), [&] { return decoding == kPictures; }))
            ++metTheOthers;
        return Bitmap(4, 4, kRedPixel);
    };
    for (int i = 0; i < kPictures; ++i) AddSprite(Texture(4, 4, waitForTheOthers), static_cast<float>(i));

    display_.Draw();
    EXPECT_EQ(metTheOthers, kPictures);
    EXPECT_EQ(display_.Capture().At(100, 50), kRedPixel);
}

TEST(TextureTest, APictureDecodedAheadIsTakenOnceAndFollowsItsReplacement) {
    std::atomic<int> decodings = 0;
    const Texture painted(4, 4, [&] { return ++decodings, Bitmap(4, 4, kGreenPixel); });
    painted.DecodeAhead();
    // Asking again while a decoding is pending or finished does not start another.
    painted.DecodeAhead();
    const Texture shown = Texture::FromPixels({4, 4, kRedPixel});
    // The replacement brings its finished or pending decoding along, so the read below costs no
    // second one.
    shown.Replace(painted);
    EXPECT_EQ(shown.Pixels().At(0, 0), kGreenPixel);
    EXPECT_EQ(decodings, 1);
    // Nothing is kept once taken, so a picture that has gone from the graphics card is decoded afresh.
    EXPECT_EQ(shown.Pixels().At(0, 0), kGreenPixel);
    EXPECT_EQ(decodings, 2);
}

/// Counts its decodings, and tells the size that it was last drawn at by the pixels it was asked for.
struct CountedPicture {
    // The function captures this, so the struct must stay where it is; its atomic member rules out
    // copying and moving.
    explicit CountedPicture(int width, int height)
        : texture(width, height,
                  [this, width, height] { return ++decodings, Bitmap(width, height, kRedPixel); }) {}

    // Atomic, because decodings may run on worker threads.
    std::atomic<int> decodings = 0;
    Texture texture;
};

TEST_F(DisplayTest, ALargePictureIsKeptAtTheShareThatTheScreenShowsAndOnlyGainsDetail) {
    CountedPicture picture(1000, 800);
    SpriteRenderer& sprite = AddSprite(picture.texture);
    const auto showAt = [&](Vec2 size) {
        sprite.sprite = Sprite::Sized(picture.texture, size);
        // A picture made again is swapped in by a later frame, which follows of itself.
        for (int frame = 0; display_.Draw() && frame < 1000; ++frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return picture.decodings.load();
    };
    // At ten pixels to the unit: a tenth of its size, then two thirds, then the whole, then a tenth again.
    EXPECT_EQ(showAt({10, 8}), 1);
    // One percent larger than the picture kept, which is close enough to go on using it.
    EXPECT_EQ(showAt({10.1f, 8.08f}), 1);
    EXPECT_EQ(showAt({66.7f, 53.4f}), 2);
    EXPECT_EQ(showAt({100, 80}), 3);
    // Going back to a small size keeps the detailed picture, so nothing is decoded.
    EXPECT_EQ(showAt({10, 8}), 3);
    EXPECT_EQ(display_.Capture().At(100, 50), kRedPixel);
}

TEST_F(DisplayTest, ANewScreenTakesTheRoomOfLargePicturesNoLongerDrawn) {
    // Whole, at ten pixels to the unit.
    CountedPicture gone(1100, 1000);
    SpriteRenderer& sprite = AddSprite(gone.texture);
    // Drawn at 1100 by 1000 pixels, its full size, so it is kept whole.
    sprite.sprite = Sprite::Sized(gone.texture, {110, 100});
    Object& goneObject = sprite.Self();
    display_.Draw();

    goneObject.SetActive(false);
    display_.Draw();
    goneObject.SetActive(true);
    display_.Draw();
    EXPECT_EQ(gone.decodings, 1) << "a frame that brings nothing new keeps it";

    // A new picture, not a new screen: a page turned, say.
    goneObject.SetActive(false);
    // One million pixels of new picture while the hidden one is out of sight; that does not push
    // it out.
    CountedPicture page(1000, 1000);
    SpriteRenderer& pageSprite = AddSprite(page.texture);
    pageSprite.sprite = Sprite::Sized(page.texture, {100, 100});
    display_.Draw();
    goneObject.SetActive(true);
    display_.Draw();
    EXPECT_EQ(gone.decodings, 1);

    goneObject.SetActive(false);
    pageSprite.Self().SetActive(false);
    // Drawn whole at 4.4 million pixels. This much that is new drops the hidden picture, which
    // must then be decoded a second time when it is shown again.
    CountedPicture screen(2200, 2000);
    AddSprite(screen.texture).sprite = Sprite::Sized(screen.texture, {220, 200});
    display_.Draw();
    goneObject.SetActive(true);
    display_.Draw();
    EXPECT_EQ(gone.decodings, 2);
}

TEST(TextureTest, PixelsShrunkOnAWorkerAreTakenUnlessTooSmall) {
    CountedPicture picture(90, 60);
    picture.texture.DecodeAhead({60, 40});
    const Bitmap shrunk = picture.texture.Pixels({60, 40});
    EXPECT_EQ(shrunk.width, 60);
    EXPECT_EQ(shrunk.height, 40);
    EXPECT_EQ(shrunk.At(59, 39), kRedPixel);
    EXPECT_EQ(picture.decodings, 1);

    // A picture shrunk to 30 by 20 cannot serve a request for the whole, so it is decoded again:
    // one before, one ahead and one now make 3.
    picture.texture.DecodeAhead({30, 20});
    EXPECT_EQ(picture.texture.Pixels().width, 90);
    EXPECT_EQ(picture.decodings, 3);
    // The size asked for is met exactly, even where it does not keep the picture's proportions.
    const Bitmap tiny = picture.texture.Pixels({7, 2});
    EXPECT_EQ(tiny.width, 7);
    EXPECT_EQ(tiny.At(6, 1), kRedPixel);
}

TEST(TextureTest, ACutoutTakesTheFinishedDecodingsOfItsParts) {
    CountedPicture colour(4, 4), alpha(4, 4);
    colour.texture.DecodeAhead();
    alpha.texture.DecodeAhead();
    colour.texture.Pixels({4, 4});  // waits for it; the next is taken anew
    colour.texture.DecodeAhead();
    while (colour.decodings < 2 || alpha.decodings < 1) std::this_thread::yield();
    // The counters go up before the bitmaps are made, so this leaves the workers time to finish
    // them.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const Bitmap merged = Texture::Cutout(colour.texture, alpha.texture).Pixels();
    // The alpha picture is red with no green, so the result keeps the colour but is fully clear.
    EXPECT_EQ(merged.At(0, 0), (Pixel{255, 0, 0, 0}));
    // Both parts had a finished decoding waiting, so merging them adds none to either count.
    EXPECT_EQ(colour.decodings, 2);
    EXPECT_EQ(alpha.decodings, 1);
}

TEST(BitmapTest, ShrinkingAveragesTheAreaThatEachPixelCovers) {
    Bitmap stripes(3, 1);
    stripes.At(0, 0) = {0, 0, 0, 255};
    stripes.At(1, 0) = {90, 90, 90, 255};
    stripes.At(2, 0) = {180, 180, 180, 255};
    // Each new pixel covers one and a half old ones: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) /
    // 1.5 = 150.
    const Bitmap two = stripes.Shrunk(2, 1);
    EXPECT_EQ(two.At(0, 0), (Pixel{30, 30, 30, 255}));
    EXPECT_EQ(two.At(1, 0), (Pixel{150, 150, 150, 255}));

    // A clear pixel lends its clearness but not its colour.
    Bitmap edge(2, 1, kBluePixel);
    edge.At(1, 0) = {255, 0, 0, 0};
    // The mean alpha of 127.5 rounds to 128, while the colour stays blue but for a trace of the
    // clear pixel's red.
    EXPECT_EQ(edge.Shrunk(1, 1).At(0, 0), (Pixel{1, 0, 254, 128}));
}

TEST_F(DisplayTest, ASpriteSurvivesTheLossOfItsAtlasPage) {
    AddSprite(Plain(kRedPixel), -5);
    SpriteRenderer& changing = AddSprite({}, 5);
    for (int i = 0; i < 100; ++i) {
        // A new texture of 300 by 300 in each round, 9 million pixels over the loop, crowds the
        // atlas until the page with the red sprite goes. The red sprite must still be there in
        // every capture.
        changing.sprite = Sprite::Sized(Plain(kGreenPixel, 300), {30, 30});
        // Centred on column 260 and 300 pixels wide, it starts at column 110: over the green
        // sample at 150, clear of the red one at 50.
        changing.Self().SetX(16);
        const Bitmap shot = display_.Capture();
        ASSERT_EQ(shot.At(50, 50), kRedPixel) << i;
        ASSERT_EQ(shot.At(150, 50), kGreenPixel) << i;
    }
}

TEST_F(DisplayTest, BadPicturesAreRefusedOrReportedOnce) {
    std::vector<std::uint8_t> png = Screenshot();
    const std::vector<std::uint8_t> jpeg{0xff, 0xd8, 0xff, 0xe0, 0, 2, 0xff, 0xc0, 0,
                                         7,    8,    0,    3,    1, 0, 0xff, 0xd9};
    // The size is known without decoding, so this picture is accepted here and fails only when its
    // pixels are asked for.
    EXPECT_EQ(Texture::FromEncoded(jpeg).Size(), (Vec2{256, 3}));
    EXPECT_THROW(Texture::FromEncoded(jpeg).Pixels(), std::runtime_error);  // it has no pixels
    for (const auto& file : {png, jpeg}) {
        // Every cut, from nothing to one byte short, must be refused on loading, before a sprite
        // can use the texture.
        for (std::size_t length = 0; length < file.size(); ++length) {
            ASSERT_THROW(Texture::FromEncoded(std::span(file).first(length)), std::runtime_error) << length;
        }
    }

    int errors = 0;
    // Replaces the console handler, so the line expected below is counted here.
    World::Use<Log>().console = [&](Severity, std::string_view) { ++errors; };
    // Spoils one byte but keeps the length, so loading still succeeds and the fault appears when
    // drawing. Two frames are drawn after it, but the error must be logged once, with background
    // in the sprite's place.
    png[png.size() / 2] ^= 0xff;
    AddSprite(Texture::FromEncoded(png));
    display_.Draw();
    EXPECT_EQ(display_.Capture().At(100, 50), kBluePixel);
    EXPECT_EQ(errors, 1);
}

/// As a window has that only SDL's software renderer can draw.
class SoftwareDisplayTest : public DrawingTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    SoftwareDisplayTest() {
        Camera::Main().screenSize = {kWidth, kHeight};
        // Half the height in units: 36 up and 36 down for 720 pixels, again ten pixels to the
        // unit.
        Camera::Main().orthographicSize = kHeight / 20.f;
    }

    // Must stand before the display: members are built in order, so the variable is set when SDL
    // chooses its renderer, and it is unset after the display has gone.
    struct SoftwareRenderer {
        SoftwareRenderer() { setenv("SDL_RENDER_DRIVER", "software", 1); }
        ~SoftwareRenderer() { unsetenv("SDL_RENDER_DRIVER"); }
    } software_;
    Display display_{{.width = kWidth, .height = kHeight, .offscreen = true}};
};

TEST_F(SoftwareDisplayTest, ALargePictureDrawnLargeIsWhole) {
    // As the intro's scene lies over the screen, a little beyond each edge; red and green say where from.
    constexpr int kPictureWidth = 1780, kPictureHeight = 927;
    constexpr float kDrawnWidth = 1708, kDrawnHeight = 890;
    // Red grows from 0 to 255 across and green does so downwards, so the colour of a pixel tells
    // which texel it came from.
    Bitmap ramps(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x)
            ramps.At(x, y) = {static_cast<std::uint8_t>(x * 255 / (kPictureWidth - 1)),
                              static_cast<std::uint8_t>(y * 255 / (kPictureHeight - 1)), 0, 255};
    }
    SpriteRenderer& scene = Object::Create("Scene").Add<SpriteRenderer>();
    scene.sprite = Sprite::Sized(Texture::FromPixels(ramps), {kDrawnWidth / 10, kDrawnHeight / 10});

    const Bitmap shot = display_.Capture();
    // A few texels of the ramps' steps either way.
    constexpr float kLeeway = 12;
    // Samples every ninth pixel each way, enough to find a missing or shifted piece without
    // comparing the whole screen.
    for (int y = 0; y < kHeight; y += 9) {
        for (int x = 0; x < kWidth; x += 9) {
            // The picture is centred and 1708 wide on a screen of 1280, so 214 columns are hidden
            // on each side. Column 0 thus shows texel 214.5 / 1708 * 1780, about 223.5.
            const float wantedX = (x + 0.5f + (kDrawnWidth - kWidth) / 2) / kDrawnWidth * kPictureWidth;
            const float wantedY = (y + 0.5f + (kDrawnHeight - kHeight) / 2) / kDrawnHeight * kPictureHeight;
            const Pixel seen = shot.At(x, y);
            // One step of red spans about 7 texels (1779 / 255), so reading the position back from
            // a colour is only that exact.
            ASSERT_NEAR(seen.r / 255.f * (kPictureWidth - 1), wantedX, kLeeway) << x << ", " << y;
            ASSERT_NEAR(seen.g / 255.f * (kPictureHeight - 1), wantedY, kLeeway) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace VEY
