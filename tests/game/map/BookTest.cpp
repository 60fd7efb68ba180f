/*
 * Plays the map screen's book by simulated taps, swipes and keys, and checks what the player then
 * sees. Tests begin with OpenMap, given the last completed level, the unlocked episode and, where
 * needed, a callback that arranges further progress in the shared controllers. Input goes through
 * the driver, time passes by Wait, and results are read back from State, from objects found by
 * path, or from MapScript. The two fixtures share that base: one follows the pages, contents and
 * menu, the other the collections and their rewards.
 */
#include <set>

#include "game/map/MapTest.h"
#include "ui/map/MapScript.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Book : public MapTest {
protected:
    // A negative distance drags to the left and turns forward, a positive one turns back. The half
    // second lets the page finish turning before the caller reads the episode.
    void Swipe(float distance, Vec2 from = {560, 130}) {
        driver->Swipe(from, from + Vec2{distance, 0});
        Wait(0.5);
    }
    // Any opacity above zero counts, so a page still fading into its colours is grey too.
    bool IsPageGrey() const { return Find("BookPage/Locked").Require<Image>().Opacity() > 0; }
};

TEST_F(Book, TurnsByButtonAndSwipeAndStopsAtBothCovers) {
    OpenMap(3, 1);
    EXPECT_TRUE(Shows("The Old Mill") && Has("Location_4") && Has("UserOnMap") && Has("TopLeftCard"));
    EXPECT_FALSE(Has("Location_5") || Has("PreviousPageButton") || IsPageGrey());
    // The first page has nothing before it, so a swipe back must leave episode 1 open.
    Swipe(200);
    EXPECT_EQ(State().episode, 1);

    TapAndSettle("NextPageButton");
    EXPECT_TRUE(Shows("Wishing Well Glade") && IsPageGrey() && Has("Chest_12"));
    EXPECT_FALSE(Has("Location_1") || Has("Location_11") || Has("UserOnMap") || Has("TopLeftCard"));
    Swipe(200);
    EXPECT_TRUE(Shows("The Old Mill") && Has("UserOnMap"));

    // The book lies at episode 1 again, so one swipe per round must land exactly on `episode`.
    for (int episode = 2; episode <= GameControllerScript::EpisodesCount(); ++episode) {
        Swipe(-200);
        EXPECT_EQ(State().episode, episode);
        EXPECT_TRUE(Find("BookPage").Require<Image>().sprite) << episode;
    }
    // The error has to be announced before the swipe that raises it. The book then stays at its
    // last episode.
    ExpectError("GotoEpisode() episodeId is higher than max");
    Swipe(-200);
    EXPECT_EQ(State().episode, GameControllerScript::EpisodesCount());
}

TEST_F(Book, ASwipeMustGoFurtherThan35PixelsAndTurnsOncePerTouch) {
    OpenMap(3, 1);
    // 35 pixels is still too short and 36 is enough, so these two swipes pin the limit from both
    // sides.
    Swipe(-35);
    EXPECT_EQ(State().episode, 1);
    Swipe(-36);
    EXPECT_EQ(State().episode, 2);

    using enum InputEvent::Kind;
    const Vec2 from{560, 130};
    // One touch from episode 2: the move to +40 turns back to 1, then the move to -40 goes 80
    // pixels the other way. Were a second turn allowed, the book would end at 2 again.
    for (const auto& [kind, x] :
         {std::pair{TouchDown, 0.f}, {TouchMove, 40.f}, {TouchMove, -40.f}, {TouchUp, -40.f}}) {
        driver->Feed({.kind = kind, .position = from + Vec2{x, 0}});
        driver->Step();
    }
    Wait(0.5);
    EXPECT_EQ(State().episode, 1);
}

TEST_F(Book, ContentsLeadToUnlockedEpisodesOnly) {
    // The contents hold twelve tiles a page, so episode 13 opens the second page and 12 is out of
    // sight. Episode 14 is there but locked, and tapping it must leave the book in its contents.
    OpenMap(124, 13);
    TapAndSettle("ContentButtonLeft");
    EXPECT_TRUE(Has("ContentEpisode_13/Glow"));
    EXPECT_FALSE(Has("ContentEpisode_12") || Has("ContentEpisode_14/Glow"));
    TapAndSettle("ContentEpisode_14");
    EXPECT_EQ(MapScript::Inst->BookMode(), BookMode::Content);

    // The swipe begins and ends on one tile, which shows another episode by then.
    Swipe(60, Camera::Main().WorldToScreen(Find("ContentEpisode_13").Position()));
    // Episodes have ten levels each, so 21-30 belongs to episode 3 and proves that the first
    // contents page is showing.
    EXPECT_TRUE(Shows("21-30"));
    TapAndSettle("ContentEpisode_3");
    EXPECT_EQ(State().episode, 3);
    EXPECT_TRUE(Has("Location_30"));
}

TEST_F(Book, EachContentsTileTakesOneOfTwoEdgesAtRandomFromTheSeed) {
    using Alphas = std::vector<std::uint8_t>;
    // Gives the alpha values of the twelve tiles in order for one seed. The seed must be set
    // before OpenMap, as the edges are chosen from it.
    const auto edgesOnFirstPage = [&](std::uint64_t seed) {
        options.seed = seed;
        OpenMap(3, 1);
        TapAndSettle("ContentButtonLeft");
        std::vector<Alphas> edges;
        for (int id = 1; id <= 12; ++id) {
            const std::string path = fmt::format("ContentEpisode_{}/EpisodeGraphics", id);
            // The sprite may come later than its tile, and its pixels can't be read before.
            WaitUntil([&] { return static_cast<bool>(Find(path).Require<Image>().sprite); });
            const Bitmap pixels = Find(path).Require<Image>().sprite.Describe().texture.Pixels();
            // The edge cuts away the corner but must leave the middle of the picture opaque.
            EXPECT_EQ(pixels.At(0, 0).a, 0) << path;
            EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2).a, 255) << path;
            Alphas& alphas = edges.emplace_back();
            for (const Pixel& pixel : pixels.pixels) alphas.push_back(pixel.a);
        }
        return edges;
    };

    const std::vector<Alphas> first = edgesOnFirstPage(1);
    // A set drops equal lists, so twelve tiles with two edges between them leave two entries.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 2u);
    EXPECT_EQ(edgesOnFirstPage(1), first);
    const std::vector<Alphas> other = edgesOnFirstPage(2);
    // Another seed may only deal the same two edges out differently: the sets agree while the
    // ordered lists do not.
    EXPECT_EQ(std::set(other.begin(), other.end()), std::set(first.begin(), first.end()));
    EXPECT_NE(other, first);
}

TEST_F(Book, ANewEpisodeGetsItsColoursOnceAndHoldsThePageMeanwhile) {
    OpenMap(10, 2, [] {
        Controller().JustUnlockedEpisodeId = 2;
        Controller().JustCompletedNewLevel = true;
    });
    EXPECT_TRUE(IsPageGrey());
    // None of these three may cut the colouring short: turning the page, opening the collections,
    // or a sync that ends just now. Tap is used without settling so that they fall within the
    // animation.
    Tap("NextPageButton");
    Tap("CollectionsButton");
    MapScript::Inst->OnProgressSyncCompleted(false);
    EXPECT_TRUE(IsPageGrey());

    Wait(2);
    EXPECT_EQ(State().episode, 2);
    EXPECT_TRUE(Has("TopLeftCard"));
    EXPECT_FALSE(IsPageGrey());
    EXPECT_THAT(State().windows, IsEmpty()) << "the level must not start over the animation";

    // Leaving the page and coming back must neither grey it nor need the animation again.
    TapAndSettle("NextPageButton");
    TapAndSettle("PreviousPageButton");
    EXPECT_FALSE(IsPageGrey());
}

TEST_F(Book, ALockedEpisodesLevelDoesNotStart) {
    // Ten levels finish episode 1, so level 11 is next while its episode is still locked.
    OpenMap(10, 1);
    TapAndSettle("Location_11");
    EXPECT_THAT(State().windows, ElementsAre("WindowEpisodeLocked"));
}

TEST_F(Book, ASaveFromALargerEditionOpensEveryPartOfTheBook) {
    OpenMap(300, 31, [] {
        Locations().NewCollectibleId = 20;
        Locations().CollectionsProgress[20] = {20, {true}, CollectionStatus::Completed};
        // An empty list of flags, shorter than the collection's items, must not keep its page from
        // opening.
        Locations().CollectionsProgress[1] = {1, {}, CollectionStatus::Incomplete};
    });
    EXPECT_EQ(State().episode, GameControllerScript::EpisodesCount());
    EXPECT_FALSE(Has("UserOnMap"));
    TapAndSettle("ContentButtonLeft");
    EXPECT_TRUE(Has("ContentEpisode_14"));
    TapAndSettle("CollectionsButton");
    EXPECT_TRUE(Has("Collection_1"));
    // The sync ends while the collections are open, and the way back must still lead to the last
    // page, with level 140.
    MapScript::Inst->OnProgressSyncCompleted(true);
    TapAndSettle("MapButton");
    EXPECT_TRUE(Has("Location_140"));
}

TEST_F(Book, EveryButtonIsInReachOnEveryScreenAndDecorationsDoNotPileUp) {
    OpenMap(14, 2);
    // Counted before the decorations come and go, as the measure for the count at the end.
    const std::size_t objects = World::Current().CountObjects();
    for (const auto& [width, height] : {std::pair{1024, 768}, {2520, 1080}, {1280, 720}}) {
        driver->Resize(width, height);
        Wait(0.2);
        for (const char* button :
             {"NextPageButton", "PreviousPageButton", "CollectionsButton", "CoinsArea/Plus", "MenuButton",
              "LikeButton2", "Location_11", "Location_15"}) {
            // Only the button's centre is checked, not its whole area.
            EXPECT_TRUE(Camera::Main().View().Contains(Find(button).Position())) << button << " at " << width;
        }
    }
    // The veil must come up in the two seconds after this wait. Another 30 seconds let it leave,
    // and the object count must then be back where it began.
    Wait(42);
    EXPECT_FALSE(Has("MagicVeil"));
    Wait(2);
    EXPECT_TRUE(Has("MagicVeil"));
    Wait(30);
    EXPECT_EQ(World::Current().CountObjects(), objects);
}

TEST_F(Book, TheBackKeyClosesTheWindowThenTheMenuThenTheMap) {
    OpenMap(3, 1);
    TapAndSettle("MenuButton");
    EXPECT_TRUE(Shows("EXIT GAME"));
    // 200 pixels is far over the limit for a swipe, yet the page must not turn under an open menu.
    Swipe(-200, {1200, 120});
    EXPECT_EQ(State().episode, 1);
    TapAndSettle("ButtonHelp");
    EXPECT_THAT(State().windows, ElementsAre("WindowHelp"));

    // Each press takes away just one layer: the help, the menu, then the map. At the intro the
    // next press asks about leaving.
    PressBack();
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_TRUE(Has("GameMenuPanel"));
    PressBack();
    EXPECT_FALSE(Has("GameMenuPanel"));
    EXPECT_EQ(State().status, "Map");
    PressBack();
    EXPECT_EQ(State().status, "Intro");
    PressBack();
    EXPECT_THAT(State().windows, ElementsAre("WindowExitGame"));
}

TEST_F(Book, TheMenusSwitchesLastAndATapBesideItClosesIt) {
    OpenMap(3, 1);
    TapAndSettle("MenuButton");
    TapAndSettle("ButtonMusic");
    // The tap lands on level 2's spot while the menu is open. It must close the menu without also
    // starting that level.
    driver->Tap(Camera::Main().WorldToScreen(Find("Location_2").Position()));
    Wait(0.5);
    EXPECT_FALSE(Has("GameMenuPanel"));
    EXPECT_THAT(State().windows, IsEmpty());

    // Opening the map anew shows that the music stays off, and that the sound was not switched
    // along with it.
    OpenMap(3, 1);
    TapAndSettle("MenuButton");
    EXPECT_EQ(Find("ButtonMusic/Icon").Require<Image>().sprite.Name(), "ui/icon_music_off");
    EXPECT_EQ(Find("ButtonSound/Icon").Require<Image>().sprite.Name(), "ui/icon_sound_on");
}

TEST_F(Book, TheMenusFirstCaptionHasBothItsShadowsAndTheQuitPictureIsLarger) {
    OpenMap(3, 1);
    TapAndSettle("MenuButton");
    const auto caption = [&](std::string_view button) -> const Text& {
        return Find(std::string(button) + "/Caption").Require<Text>();
    };
    const Text& first = caption("ButtonFacebookConnect");
    EXPECT_EQ(first.color, Color::Hex(0x684f31));
    EXPECT_EQ(first.shadowColor, Color::Hex(0x201103));
    EXPECT_EQ(first.outlineColor, Color::Hex(0x84643d));
    EXPECT_NE(first.shadow, Vec2{});
    EXPECT_GT(first.outline, 0);
    EXPECT_EQ(caption("ButtonQuit").color, Color::Hex(0x8a6b45));
    const Text& help = caption("ButtonHelp");
    EXPECT_NE(help.shadowColor, first.shadowColor);
    EXPECT_EQ(help.shadow, first.shadow);
    EXPECT_EQ(help.outline, first.outline);

    const auto size = [&](std::string_view button) {
        // World bounds include the scale of the parents, so this compares the sizes as seen: next
        // to an icon 50 wide, the quit icon is 56.
        return Find(std::string(button) + "/Icon").Require<Image>().WorldBounds().Size();
    };
    const Vec2 quit = size("ButtonQuit");
    for (const char* other : {"ButtonFacebookConnect", "ButtonSound", "ButtonMusic", "ButtonHelp"}) {
        EXPECT_NEAR(quit.x / size(other).x, 1.12, 1e-4) << other;
        EXPECT_NEAR(quit.y / size(other).y, 1.12, 1e-4) << other;
    }
}

class Collections : public MapTest {
protected:
    /// The first collection has three items, and the last of its four flags stays unset.
    void OpenFullCollection() {
        AllowError("GetCollectionSprite()");
        OpenMap(9, 1, [] {
            // All three items are there but the status says Incomplete. Opening the collections
            // has to put that right, or there would be no button to claim with.
            Locations().CollectionsProgress[1] = {1, {true, true, true, false}, CollectionStatus::Incomplete};
        });
        TapAndSettle("CollectionsButton");
    }
    static int Jokers() {
        return ProgressLoader::Inst->GetBoostData(GameRewardType::PlaceJoker).AmountAvailable;
    }
};

TEST_F(Collections, OpenAtTheNewItemAndTurnWithinTheirPages) {
    // The id names a collection, here 4, and the page opens at 4 to 6. The first turn leads to 7
    // to 9, and the second must not lose that page.
    OpenMap(40, 5, [] { Locations().NewCollectibleId = 4; });
    EXPECT_TRUE(Has("NewNotifIcon"));
    TapAndSettle("CollectionsButton");
    EXPECT_TRUE(Has("Collection_4") && Has("Collection_6"));
    EXPECT_FALSE(Has("NewNotifIcon") || Has("Collection_3"));
    TapAndSettle("NextPageButton");
    TapAndSettle("NextPageButton");
    EXPECT_TRUE(Has("Collection_9"));
}

TEST_F(Collections, TheSecondTapOnAnItemInReachLeadsToItsLevel) {
    OpenMap(11, 2);
    TapAndSettle("CollectionsButton");
    TapAndSettle("Collection_2/CollectibleItem1");
    EXPECT_TRUE(Shows("Collect in level 14."));
    // Level 14 is out of reach after eleven levels, so a second tap on its item starts nothing.
    // Level 5 is in reach and its text offers to play.
    TapAndSettle("Collection_2/CollectibleItem1");
    TapAndSettle("Collection_1/CollectibleItem1");
    EXPECT_TRUE(Shows("Collect in level 5.\nPress again to play!"));
    EXPECT_THAT(State().windows, IsEmpty());

    TapAndSettle("Collection_1/CollectibleItem1");
    EXPECT_THAT(State().windows, ElementsAre("WindowLevelStarting"));
    EXPECT_EQ(State().location, 5);
    EXPECT_EQ(State().episode, 1);
}

TEST_F(Collections, AFullOneIsRepairedAndPaysOnceHoweverItsAnimationEnds) {
    OpenFullCollection();
    const int before = Jokers();
    TapAndSettle("ClaimButton");
    EXPECT_TRUE(Has("ClaimedItem"));
    // The sync breaks into the animation and removes the flying item at once. The wait then
    // outlasts the animation, so a second payment would show as more than two jokers.
    MapScript::Inst->OnProgressSyncCompleted(false);
    EXPECT_FALSE(Has("ClaimedItem"));
    Wait(3);
    EXPECT_TRUE(Has("Collection_1/ResultFrame/ResultImage"));
    EXPECT_FALSE(Has("ClaimButton"));
    EXPECT_EQ(Jokers(), before + 2);
}

TEST_F(Collections, TheClaimsAnimationLeavesTheRowAsClaimed) {
    OpenFullCollection();
    Tap("ClaimButton");
    // Left undisturbed, the animation must end in the same row, with none of its helper objects
    // behind.
    Wait(3);
    EXPECT_TRUE(Has("ResultImage") && Has("Collection_1/Reward/Tick"));
    EXPECT_FALSE(Has("ClaimedItem") || Has("Echo") || Has("ClaimButton"));
}

}  // namespace
}  // namespace VEY::Brackwell
