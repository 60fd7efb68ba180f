/*
 * Drives the game controller through its screens and checks what follows: the back key, moving to
 * the map, fitting the camera and windows to the screen, shop requests, content lookups and the
 * choice of episode. Screen changes and window slides take time, so the tests wait before they
 * read the state again. An error that a call is meant to log is announced with ExpectError before
 * that call.
 */
#include "driver/Screen.h"
#include "game/app/AppTest.h"
#include "play/PlayScript.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControllerTest : public AppTest {
protected:
    static Ref<WindowScript> OpenMessage() {
        return GUIControllerScript::Inst->ShowInformationWindow("Hello", "there", OpenWindowMethod::OpenNow);
    }
    // The second of waiting lets a window finish closing, or the next screen appear, before the
    // state is read.
    void Back() {
        driver->PressKey("Escape");
        Wait(1);
    }
};

TEST_F(ControllerTest, TheBackKeyClosesWindowsOneByOneAndThenLeavesTheMap) {
    Start("Map");
    Wait(1);
    // Keeps a new player's first help page from queueing behind the messages.
    Controller().SetHelpShown(SettingsIds::HelpHowToPlay);
    OpenMessage();
    OpenMessage();
    Back();
    EXPECT_EQ(State().windows.size(), 1u);
    Back();
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_EQ(State().status, "Map");
    // With no window left to close, the key goes back one screen. On the intro there is none to go
    // back to, so the next press opens the exit window instead.
    Back();
    EXPECT_EQ(State().status, "Intro");
    Back();
    EXPECT_THAT(State().windows, ElementsAre("WindowExitGame"));
}

TEST_F(ControllerTest, GoingToTheMapHidesTheCallerAndKeepsTheManagers) {
    StartAndSettle();
    // Taken before the change for comparison afterwards: if a manager were rebuilt along with the
    // map, its old Ref would be empty or differ from Inst.
    const Ref<GameControllerScript> controller = GameControllerScript::Inst;
    const Ref<GameAssetsScript> assets = GameAssetsScript::Inst;
    Controller().GoToMap(OpenMessage()->Self());
    // GoToMap only begins the change; the status stays the same until later frames.
    EXPECT_EQ(State().status, "Intro");

    Wait(1);
    EXPECT_EQ(State().status, "Map");
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_TRUE(controller && controller == GameControllerScript::Inst);
    EXPECT_TRUE(assets && assets == GameAssetsScript::Inst);
    // The map must not bring a second controller of its own into the world.
    EXPECT_EQ(World::Current().Root().GetInBranch<GameControllerScript>().size(), 1u);
}

TEST_F(ControllerTest, ALevelKeepsItsWidthOnNarrowScreensAndStretchesOnWideOnes) {
    Start("GamePlay");
    Wait(1);
    driver->Resize(1024, 768);
    Wait(0.1);
    // The view grows taller to keep its width: half of it is 6.48 × 4/3 = 8.64, the same as 5.4
    // gives on a 16:10 screen.
    EXPECT_NEAR(Controller().GetCameraHalfHeight(), 6.48, 1e-4);

    driver->Resize(1440, 720);
    Wait(0.1);
    EXPECT_NEAR(Controller().GetCameraHalfHeight(), 5.4, 1e-4);
    // On a 2:1 screen the height stays at 5.4 and the background is widened instead; 1.125 is 2
    // divided by 16/9.
    EXPECT_NEAR(PlayScript::Inst->GameplayBG->Self().scale.x, 1.125, 1e-4);
}

struct ScreenSize {
    int width;
    int height;
};

// One history of screen sizes for a single window. It opens on the first screen, meets the others
// in turn, and must end as large as a new window on the last.
struct ResizeCase {
    const char* name;
    std::vector<ScreenSize> screens;  // the first is where the window opens
    double settle;                    // after each resize; shorter than a slide keeps the window moving
    bool closing;
};

// However the screen has changed meanwhile, a window is as large as one opened on the screen as it is now.
TEST_F(ControllerTest, AWindowIsAlwaysAsLargeAsOneOpenedAfresh) {
    const ResizeCase cases[] = {
        {"narrower and back", {{1280, 720}, {1024, 768}, {1280, 720}}, 0.5, false},
        {"wider, narrower, wider", {{1280, 720}, {2340, 1080}, {1024, 768}, {2340, 1080}}, 0.5, false},
        {"opened narrow, then square", {{1024, 768}, {1280, 720}, {800, 800}, {1024, 768}}, 0.5, false},
        {"while sliding in", {{1280, 720}, {1024, 768}, {1280, 720}}, 0.05, false},
        {"while sliding out", {{1280, 720}, {1024, 768}}, 0.1, true},
    };
    for (const ResizeCase& sequence : cases) {
        SCOPED_TRACE(sequence.name);
        // Every case starts the game anew, so no window of the previous case is left over.
        Start("GamePlay");
        driver->Resize(sequence.screens.front().width, sequence.screens.front().height);
        Wait(1);
        const auto openQuitWindow = [] {
            return GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowQuitLevelPrefab(),
                                                           OpenWindowMethod::OpenNow);
        };
        const Ref<WindowScript> resized = openQuitWindow();
        // Short enough that the window is still sliding in when it is told to close or the screen
        // first changes.
        Wait(0.05);
        if (sequence.closing) resized->HideWindow();
        for (std::size_t i = 1; i < sequence.screens.size(); ++i) {
            driver->Resize(sequence.screens[i].width, sequence.screens[i].height);
            Wait(sequence.settle);
        }
        // In the closing case the window must still be sliding out here, or there would be nothing
        // left to measure.
        ASSERT_TRUE(resized);
        const Ref<WindowScript> fresh = openQuitWindow();
        // Only the sizes are compared, because the position of a window changes while it slides.
        const ScreenBox shown = Screen::BoxOf(resized->Self());
        const ScreenBox expected = Screen::BoxOf(fresh->Self());
        EXPECT_EQ(shown.width, expected.width);
        EXPECT_EQ(shown.height, expected.height);
    }
}

TEST_F(ControllerTest, OnlyThePurchaseThatSetTheShopMarkClearsIt) {
    StartAndSettle();
    const ShopTicket first = Controller().ShopRequestSent();
    // The mark lapses by itself after 45 seconds: it still holds at 44.9 and is gone a tenth
    // later.
    driver->Skip(44.9);
    EXPECT_TRUE(Controller().IsWaitingForShopResponse());
    driver->Skip(0.1);
    EXPECT_FALSE(Controller().IsWaitingForShopResponse());

    const ShopTicket second = Controller().ShopRequestSent();
    // The first ticket belongs to the request that lapsed and the empty one to no request at all,
    // so neither may clear the mark set by the second.
    Controller().ShopRequestCompleted(first);
    Controller().ShopRequestCompleted({});
    EXPECT_TRUE(Controller().IsWaitingForShopResponse());
    Controller().ShopRequestCompleted(second);
    EXPECT_FALSE(Controller().IsWaitingForShopResponse());
}

TEST_F(ControllerTest, LookupsFindNothingBeforeLoadingAndOutsideTheContent) {
    Start();
    // Start returns before the content is loaded, and a lookup made that early has to give null.
    EXPECT_EQ(Controller().GetLocationEpisode(1), nullptr);
    WaitForStatus("Intro");

    EXPECT_EQ(Controller().GetLocationEpisode(11), Controller().GetMainEpisodeData(2));
    // 65537 cut down to 16 bits would be 1 and would find a real location, so ids must be looked
    // up at their full width.
    EXPECT_EQ(Controller().GetLocationEpisode(65536 + 1), nullptr);
    // Episodes are numbered from 1 to EpisodesCount; the numbers just outside either end give
    // null.
    EXPECT_EQ(Controller().GetMainEpisodeData(0), nullptr);
    EXPECT_EQ(Controller().GetMainEpisodeData(Controller().EpisodesCount() + 1), nullptr);
    EXPECT_EQ(Controller().GetShopItem(ShopItemType::Boost, BoostType::Broom)->ItemKind, BoostType::Broom);
    EXPECT_EQ(Controller().GetShopItem(ShopItemType::Boost, BoostType::Scissors), nullptr);
    EXPECT_EQ(Controller().GetCardOfLifeLocation(1), 0);

    const std::vector<Unlock> cards = GameControllerScript::GetEpisodeUnlocks(1, true, false);
    ASSERT_EQ(cards.size(), 1u);
    // Two lookups have to agree here: the only card among the unlocks of episode 1 lies where card
    // 2 is found by its number.
    EXPECT_EQ(cards[0].LocationId, Controller().GetCardOfLifeLocation(2));

    ExpectError("FeaturePrefab not found! Type: Counter, skin: 2");
    EXPECT_FALSE(Controller().GetFeaturePrefab(CardFeatureType::Counter, 2));
}

TEST_F(ControllerTest, TheEpisodeIsNeverBelowOneAndThereIsNoLevelAfterTheLast) {
    Start("Map");
    WaitForStatus("Map");
    Controller().SetHelpShown(SettingsIds::HelpHowToPlay);
    Wait(1);
    const std::vector<std::string> windowsBefore = State().windows;

    ExpectError("CurrentEpisode is triing to set value:0, this is not allowed! Min value is 1.");
    // Moving to 2 first shows what becomes of the 0: it is raised to 1 and then handled as an
    // ordinary change, so 2 is remembered as the previous episode.
    Controller().SetCurrentEpisode(2);
    Controller().SetCurrentEpisode(0);
    EXPECT_EQ(Controller().CurrentEpisode(), 1);
    EXPECT_EQ(Controller().PreviousEpisode, 2);

    // Finds the highest location id in the loaded content, so the test needs no fixed number and
    // does not rely on the order of the dictionary.
    int lastLocation = 0;
    for (const auto& [id, location] : Controller().MainData->LocationsDictionary)
        lastLocation = std::max<int>(lastLocation, id);
    Controller().SetCurrentLocation(lastLocation);
    ExpectError("StartNextLevel() next location was not found! CurrentEpisode: 1, CurrentLocation: " +
                std::to_string(lastLocation));
    Controller().StartNextLevel();
    Wait(1);
    // A failed StartNextLevel leaves location, episode and open windows as they were.
    EXPECT_EQ(Controller().CurrentLocation(), lastLocation);
    EXPECT_EQ(Controller().CurrentEpisode(), 1);
    EXPECT_EQ(State().windows, windowsBefore);
}

TEST_F(ControllerTest, ASyncMovesOnlyAPlayerWhoStoodOnTheLastUnlockedEpisode) {
    StartAndSettle();
    // The player stands on episode 1. A sync that reports 2 as the last unlocked episode before it
    // leaves them there, while one that reports 1 moves them on. The move ends on EpisodesCount,
    // not on the 200 set here.
    Controller().LocationsState->LastUnlockedEpisodeId = 200;
    Controller().OnProgressSyncCompleted(2);
    EXPECT_EQ(State().episode, 1);
    Controller().OnProgressSyncCompleted(1);
    EXPECT_EQ(State().episode, Controller().EpisodesCount());
    EXPECT_EQ(Controller().PreviousEpisode, 1);
}

}  // namespace
}  // namespace VEY::Brackwell
