/*
 * Drives the debug window of a development build by tapping its controls, and reads the game's
 * state to see what each one did: boosters, score, time scale, a forced win, jumps between levels.
 * The fixture starts a level with the development option on, marks the help pages as shown, waits
 * for the level and presses the toggle; after that the tests work the controls by name. A change
 * of level has to be awaited through the fixture, which first sees the old level go and then the
 * new one become ready. The first test leaves the option off and expects neither the window nor
 * its cheats to work.
 */
#include "engine/graphics/Overlay.h"
#include "game/rewards/RewardTest.h"
#include "play/cards/CardSpriteList.h"
#include "play/hud/PlayUIScript.h"

namespace VEY::Brackwell {
namespace {

class DebugWindowTest : public RewardTest {
protected:
    /// A development build starts its level by itself.
    void OpenInLevel(int location) {
        options.dev = true;
        Start("GamePlay", location);
        WaitUntil([this] { return !State().windows.empty(); });
        // The ids are walked as integers, so the help pages have to stay contiguous in the enum
        // between these two. It comes before the wait for the level, which needs an empty list of
        // windows.
        for (auto page = static_cast<int>(SettingsIds::HelpHowToPlay);
             page <= static_cast<int>(SettingsIds::HelpCardOfLife); ++page) {
            GameControllerScript::Inst->SetHelpShown(static_cast<SettingsIds>(page));
        }
        WaitForLevel(location);
        Press("Toggle");
    }

    // The first wait passes once the old level is gone or no longer ready, the second once a level
    // is ready with no window open. With the second alone, a call made right after a jump could be
    // met by the level being left. Call it before the new level is ready, or the first wait has
    // nothing to see.
    void WaitForLevel(int location) {
        WaitUntil([] { return !ReadLevel() || !Level().ready; });
        WaitUntil([] { return ReadWindows().empty() && ReadLevel() && Level().ready; });
        EXPECT_EQ(State().location, location);
    }

    // The step after the tap lets the game act on it before the caller reads the state.
    void Press(const std::string& control) {
        Wait(0.1);
        Tap("DebugWindow/" + control);
        driver->Step();
    }

    void TypeLocation(const std::string& text) {
        Wait(0.5);
        Press("Location");
        driver->Type(text);
        driver->PressKey("Return");
    }
};

TEST_F(DebugWindowTest, IsNotThereInOtherBuilds) {
    level.AddCards({kFits, kStays});
    DealWithBoosters(1);
    EXPECT_FALSE(driver->Find("DebugWindow"));
    EXPECT_TRUE(Overlay::Main().batches.empty());

    const int coins = State().player.coins;
    // Calling the cheats directly shows that they do nothing here even without the window: the
    // stock stays at the 1 that was dealt, and the coins do not move.
    Play().CheatSetBoosts(100);
    Play().CheatAddCoins(100);
    EXPECT_EQ(StockOf(GameRewardType::Broom), 1);
    EXPECT_EQ(State().player.coins, coins);
    EXPECT_FALSE(GameControllerScript::Inst->IsDebugHideWindows());
}

TEST_F(DebugWindowTest, ItsButtonsCheat) {
    OpenInLevel(2);
    EXPECT_FALSE(Overlay::Main().batches.empty());
    // Starting from 1, a stock of 100 shows that the button sets the amount; adding would give
    // 101.
    GiveBoosters(1, 1);
    Press("AddBoosts");
    EXPECT_EQ(StockOf(GameRewardType::Tornado), 100);
    Press("RemoveBoosts");
    EXPECT_EQ(StockOf(GameRewardType::Tornado), 0);
    Press("AddScore");
    EXPECT_EQ(Level().score, 100);
    Press("AddFirefly");
    EXPECT_EQ(State().player.fireflies, 1);

    const bool wasSmall = CardSpriteList::IsCardSpritesForSmallDevices();
    const Sprite rank = Play().DockDestCard->TopLeftNumberRenderer->sprite;
    Press("MiniCards");
    EXPECT_NE(CardSpriteList::IsCardSpritesForSmallDevices(), wasSmall);
    EXPECT_NE(Play().DockDestCard->TopLeftNumberRenderer->sprite.Name(), rank.Name());
    Press("HideWindows");
    EXPECT_FALSE(GameControllerScript::Inst->IsDebugHideWindows());
    for (const float scale : {0.1f, 1.f}) {
        Press("Slowmo");
        EXPECT_EQ(World::Current().timeScale, scale);
    }

    Press("Win");
    WaitForWindow("WindowLevelCompleted");
    EXPECT_GT(ProgressLoader::Inst->GetLocationProgress(2).Score, 80000);
}

TEST_F(DebugWindowTest, JumpsToTheTypedLocation) {
    OpenInLevel(1);
    TypeLocation("5");
    // Text that is no number leaves the 5 typed before it in force, as the reload below shows.
    TypeLocation("x");
    Press("ReloadLevel");
    WaitForLevel(5);
    // The jump fills in the progress behind it, with a score for a level that was not played. The
    // record trails the location by two here: 3 at location 5, then 4 at location 6.
    EXPECT_EQ(State().player.lastCompleted, 3);
    EXPECT_EQ(ProgressLoader::Inst->GetLocationProgress(3).Score, 55);

    Press("SkipLevel");
    WaitForLevel(6);
    EXPECT_EQ(State().player.lastCompleted, 4);

    TypeLocation("0");
    Press("ReloadLevel");
    // A jump that is refused changes nothing that could be waited for, so a fixed second passes
    // instead.
    Wait(1);
    EXPECT_TRUE(State().location == 6 && Level().ready) << "there is no such location";
}

// A jump asked for while a win is played out waits for the win to be recorded, as if it had been asked after.
TEST_F(DebugWindowTest, AJumpDuringAWinComesAfterTheWinIsRecorded) {
    struct Jump {
        const char* control;
        int won;
        int next;
    };
    for (const auto& [control, won, next] : {Jump{"SkipLevel", 2, 3}, Jump{"ReloadLevel", 3, 3}}) {
        SCOPED_TRACE(control);
        OpenInLevel(won);
        const int lives = State().player.lives;
        Press("Win");
        // Pressed straight after the win, while the level is still being completed; this overlap
        // is what the test is about.
        Press(control);
        EXPECT_EQ(State().location, won) << "not while the bonuses are counted";

        // The news of the win still comes, over the level that follows.
        WaitUntil([&] {
            // After a reload the location is 3 from the start, so the location alone would pass at
            // once; the other two conditions make this a real wait.
            return State().location == next && !Play().CompletingLevel && Play().AllCardsAreInPosition;
        });
        EXPECT_THAT(State().windows, testing::Not(testing::Contains("WindowLevelCompleted")));
        const LocationProgress& result = ProgressLoader::Inst->GetLocationProgress(won);
        EXPECT_TRUE(result.IsCompleted);
        EXPECT_GT(result.Score, 80000);
        EXPECT_EQ(result.StarsCount, 3);
        EXPECT_EQ(State().player.lastCompleted, won);
        EXPECT_EQ(State().player.lives, lives) << "the life back for the win, one for the next start";
    }
    // A new start has to read both results back, which shows that they were saved and not just
    // held in memory.
    Restart();
    WaitForStatus("Intro");
    for (const int won : {2, 3})
        EXPECT_GT(ProgressLoader::Inst->GetLocationProgress(won).Score, 80000) << won;
}

TEST_F(DebugWindowTest, CanBeDraggedAndShieldsWhatIsBeneath) {
    OpenInLevel(1);
    const auto pixelOf = [this](std::string_view path) {
        return Camera::Main().WorldToScreen(Find(path).Position());
    };
    // A point 60 pixels to the right of the toggle serves as the grip. The window should move by
    // the same vector as the swipe, so the grip ends within 2 pixels of the deck.
    const Vec2 title = pixelOf("DebugWindow/Toggle") + Vec2{60, 0};
    const Vec2 deck = pixelOf("DockDeck");
    const int cards = Level().deck;
    driver->Swipe(title, deck);
    Wait(0.5);
    EXPECT_LT((pixelOf("DebugWindow/Toggle") + Vec2{60, 0} - deck).Length(), 2);
    // The window now lies over the deck, so this tap would draw a card if the window let it
    // through.
    driver->Tap(deck);
    EXPECT_EQ(Level().deck, cards);
}

}  // namespace
}  // namespace VEY::Brackwell
