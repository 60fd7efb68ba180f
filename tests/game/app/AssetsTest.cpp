/*
 * Checks how pictures are loaded from the asset folder. A getter returns at once, empty until its
 * picture has arrived, and the same call starts the loading, so the tests ask, let frames pass and
 * ask again. Failures come from faults injected through the driver or from files changed in a copy
 * of the folder, and the read counts show what was really fetched. BookSlots is also tested
 * directly.
 */
#include <chrono>
#include <thread>

#include "app/assets/BookSlots.h"
#include "game/app/AppTest.h"
#include "platform/Bytes.h"
#include "ui/map/EpisodePageScript.h"

namespace VEY::Brackwell {
namespace {

using AssetsTest = AppTest;
using Platform::FileFault;

const std::string kPreview = "episodes/002/Episode002Preview.resource";

TEST_F(AssetsTest, AFileIsReadOnceAndPicturesArriveInDifferentFrames) {
    StartAndSettle();
    const auto arrived = [] {
        return std::ranges::count_if(std::array{1, 2, 3},
                                     [](int id) { return !!Assets().GetEpisodePreviewSprite(id); });
    };
    // Each round asks for all three pictures. The first asking finds none, and every Step then
    // delivers one more, so the count follows the frame number.
    for (int frame = 0; frame <= 3; ++frame) {
        EXPECT_EQ(arrived(), frame);
        driver->Step();
    }
    EXPECT_EQ(reads[kPreview], 1);
}

TEST_F(AssetsTest, APictureIsTriedFourTimesForEachAsking) {
    StartAndSettle();
    // Seven faults use up the four tries of the first asking and three of the second, whose fourth
    // try then succeeds.
    driver->Faults().assets.Add({.fault = FileFault::InputOutput, .matching = kPreview, .times = 7});
    ExpectError("Final retry failed for asset: EpisodePreview - 002");
    Assets().GetEpisodePreviewSprite(2);
    Wait(1);
    EXPECT_EQ(reads[kPreview], 4);

    EXPECT_FALSE(Assets().GetEpisodePreviewSprite(2));
    Wait(1);
    EXPECT_TRUE(Assets().GetEpisodePreviewSprite(2));
}

TEST_F(AssetsTest, ADamagedPictureIsLoggedAndCanBeReadOnceMended) {
    const std::string sound = ReadFile(options.assetFolder / kPreview);
    SetAsset(kPreview, "not a picture");
    ExpectError(kPreview);
    StartAndSettle();
    Assets().GetEpisodePreviewSprite(2);
    Wait(0.5);

    // This works after the start because the first SetAsset already pointed the game at the copy,
    // so only a file in it changes. The failed picture must not be remembered as final, or the new
    // content would never be read.
    SetAsset(kPreview, sound);
    WaitUntil([] { return !!Assets().GetEpisodePreviewSprite(2); }, 1);
}

TEST_F(AssetsTest, NoNameLeadsOutsideTheAssetFolder) {
    const std::filesystem::path outside = options.dataFolder / "Private.jpg";
    // A real picture, so that only its place can be the reason for refusing it. It has to be read
    // before the next line removes the preview.
    WriteFile(outside, ReadFile(options.assetFolder / kPreview));
    // Needed for the copy it makes: the asset folder now lies beside the data folder, so the
    // second name below really would climb out of it and reach the private picture.
    SetAsset(kPreview, {});
    ExpectError("Final retry failed for asset: OtherSprites");
    StartAndSettle();
    for (const std::string& name : {outside.string(), std::string("intro/news/../../../data/Private.jpg")}) {
        Assets().GetOtherSprite(name);
        Wait(0.5);
        EXPECT_FALSE(Assets().GetOtherSprite(name)) << name;
    }
}

TEST_F(AssetsTest, ABookPageBringsItsNeighboursAMomentLater) {
    StartAndSettle();
    const std::string neighbour = "episodes/003/Episode003Book.resource";
    EXPECT_TRUE(Assets().GetEpisodeBookSprite(2)) << "it neighbours the player's own";
    // Asking for page 2 also brings page 3, but after a delay: nothing is read at 0.15 s, and the
    // page is there by 0.35 s.
    Wait(0.15);
    EXPECT_EQ(reads[neighbour], 0);
    Wait(0.2);
    EXPECT_TRUE(Assets().GetEpisodeBookSprite(3));
    // Page 1 has no neighbour below it, so no file for episode 0 may be tried.
    EXPECT_FALSE(reads.contains("episodes/000/Episode000Book.resource"));
}

TEST_F(AssetsTest, ABookPageIsDecodedOnArrivalAtNoMoreThanTheMapShows) {
    StartAndSettle();
    const Texture page = Assets().GetEpisodeBookSprite(2).Describe().texture;
    ASSERT_TRUE(page);
    // Decoding does not depend on game frames, so this waits in real time, for 500 × 10 ms or five
    // seconds at most.
    for (int wait = 0; wait < 500 && !page.IsDecodedAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(page.IsDecodedAhead());
    const Vec2 shown = EpisodePageScript::kPageSize * Camera::Main().PixelsPerUnit();
    const Bitmap ahead = page.Pixels({static_cast<int>(shown.x), static_cast<int>(shown.y)});
    EXPECT_GE(ahead.width, static_cast<int>(shown.x));
    EXPECT_LT(ahead.width, page.Width()) << "decoded whole, though the map shows less";
}

TEST_F(AssetsTest, BookSlotsGiveUpTheFarthestPageAndRetryAStuckOne) {
    StartAndSettle();
    const Texture page = Texture::Blank(4, 4);
    BookSlots slots;
    // Seven pages fit. Reserving page 10 then takes the slot of page 1, the farthest from it, and
    // filling it later gives back the very sprite that page 1 had.
    for (int episode = 1; episode <= 7; ++episode) {
        EXPECT_TRUE(slots.Reserve(episode, episode));
        slots.Fill(episode, page);
    }
    const Sprite first = slots.Find(1);
    EXPECT_TRUE(slots.Reserve(10, 10));
    EXPECT_FALSE(slots.Find(1) || slots.Find(10));
    // A picture that arrives for a page which has lost its slot is turned away.
    EXPECT_FALSE(slots.Fill(1, page));

    // A reservation that is never filled blocks a new one at 29 seconds but no longer at 31, so a
    // load that got stuck can be tried again.
    Wait(29);
    EXPECT_FALSE(slots.Reserve(10, 10));
    Wait(2);
    EXPECT_TRUE(slots.Reserve(10, 10));
    EXPECT_EQ(slots.Fill(10, page), first);
    EXPECT_TRUE(slots.Find(2));
}

TEST_F(AssetsTest, TheOverlayIsCutOutByItsMaskAndOnlyForTheEpisodeLastAskedFor) {
    StartAndSettle();
    // Leaves one overlay half loaded before another is asked for; parts of the two episodes must
    // not be combined.
    Assets().GetOverlaySprite(2);
    driver->Step();  // half of episode 2's has arrived
    WaitUntil([] { return !!Assets().GetOverlaySprite(1); });

    const auto picture = [this](const std::string& part) {
        const std::string bytes =
            ReadFile(options.assetFolder / ("episodes/001/Episode001" + part + ".resource"));
        return Texture::FromEncoded(Platform::AsBytes(bytes)).Pixels();
    };
    Bitmap expected = picture("Overlay");
    const Bitmap mask = picture("OverlayAlpha");
    // The green channel of the mask becomes the alpha of the overlay, whose colours stay as they
    // are.
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) expected.pixels[i].a = mask.pixels[i].g;
    EXPECT_TRUE(Assets().GetOverlaySprite(1).Describe().texture.Pixels().pixels == expected.pixels);
}

TEST_F(AssetsTest, AMaskThatIsTooSmallIsLoggedAndSkipped) {
    SetAsset("episodes/001/Episode001OverlayAlpha.resource", ReadFile(options.assetFolder / kPreview));
    ExpectError("differ in size");
    StartAndSettle();
    Assets().GetOverlaySprite(1);
    Wait(0.5);
    EXPECT_FALSE(Assets().GetOverlaySprite(1));
}

TEST_F(AssetsTest, ABackgroundThatArrivesAfterTheEpisodeChangedIsDropped) {
    StartAndSettle();
    Assets().GetGameplayBGSprite(1);
    // The background of episode 1 is still loading at this point. When it arrives it no longer
    // belongs to the current episode, so it is not kept.
    Controller().SetCurrentEpisode(2);
    Wait(0.5);
    EXPECT_FALSE(Assets().GetGameplayBGSprite(1));
    WaitUntil([] { return !!Assets().GetGameplayBGSprite(2); }, 1);
}

TEST_F(AssetsTest, ACollectionIndexBelowZeroIsLoggedAndSkipped) {
    Start();
    ExpectError("collectionIdx: -1 is out of range!");
    EXPECT_FALSE(Assets().GetCollectionSprite(-1, 0));
}

}  // namespace
}  // namespace VEY::Brackwell
