/*
 * Walks through the windows around a level: starting, quitting, failing, winning and the refusal
 * of a broken level. Lives are the usual measure, as a new player has five and a start costs one,
 * so a button that acted twice would show in the count. Tests that change `board` do so before
 * `Open` or `Begin`, which load it.
 */
#include "app/GameControllerScript.h"
#include "game/hud/HudTest.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelWindows : public HudTest {
protected:
    void Win() {
        // The button is there only when the goals are met, so play enough cards first.
        Tap("EndLevelButton");
        WaitForWindow("WindowLevelCompleted");
    }
    int StarsShown() const {
        // Reads the topmost window, so it works for the starting window as well as for the result.
        // At least one window must be open.
        const Object& window = Find(ReadWindows().back());
        const auto lit = [&](const char* star) { return window.Child<Image>(star).enabled; };
        return lit("Star1/Fill") + lit("Star2/Fill") + lit("Star3/Fill");
    }
};

TEST_F(LevelWindows, PlaySpendsOneLifeAndFliesTheGoalsIntoTheLevel) {
    Open(11, {Cards(6), Combos(4, 1)});
    Wait(0.5);
    for (const char* text : {"Level 11", "cards from board", "cards combo"}) EXPECT_TRUE(Shows(text)) << text;
    // A second tap that counted would take the lives from 5 to 3.
    DoubleTap("PlayButton");
    EXPECT_FALSE(IsShown("Goal"));
    WaitForDeal();
    EXPECT_EQ(State().player.lives, 4);
    EXPECT_TRUE(Shows("0/6"));
    EXPECT_EQ(TextOf("GoalValueText"), "4");
}

TEST_F(LevelWindows, TheBackKeyLeavesForTheMapOnlyUntilPlayIsPressed) {
    Open(1, {Cards(8)});
    driver->PressKey("Escape");
    WaitForStatus("Map");
    EXPECT_EQ(State().player.lives, 5);

    Wait(1);
    GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
    Wait(0.5);
    Tap("PlayButton");
    // This comes after play was pressed, so it must not lead back to the map: the level is still
    // dealt and the life is spent.
    driver->PressKey("Escape");
    WaitForDeal();
    EXPECT_EQ(State().player.lives, 4);
    EXPECT_EQ(Level().cards.size(), 8u);
}

TEST_F(LevelWindows, ABrokenLevelIsRefusedAndCostsNoLife) {
    board.record.StarScoresList = {100};
    Open(1, {Cards(8)});
    // Announced before the first tap on play, since that is what tries to load the level.
    ExpectError("LoadLevel()");
    // The first round starts from the opened level. The end of the round shows the starting window
    // again on the map, which is where the second one begins.
    for (const char* from : {"Play", "Map"}) {
        SCOPED_TRACE(from);
        Tap("PlayButton");
        WaitForWindow("WindowInformation");
        EXPECT_EQ(State().status, from);
        Tap("OkButton");
        WaitForStatus("Map");
        Wait(1);
        EXPECT_THAT(State().windows, IsEmpty());
        EXPECT_EQ(State().player.lives, 5);
        GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
        Wait(0.5);
    }
}

TEST_F(LevelWindows, AGoalOfUnknownTypeIsLeftOut) {
    ExpectError("Unknown goal type: 9");
    Open(1, {{static_cast<ObjectiveType>(9), 0, 3}, Cards(1)});
    // Only `Cards(1)` is left, here and in the level itself, so a single play is enough to win.
    EXPECT_EQ(Find("Pad/GoalsArea").Children().size(), 1u);
    Tap("PlayButton");
    WaitForDeal();
    EXPECT_EQ(Level().goals.size(), 1u);
    PlayCards(1);
    Win();
}

TEST_F(LevelWindows, ALevelWithoutGoalsCanBeWon) {
    Begin(1, {});
    PlayCards(1);
    Win();
}

TEST_F(LevelWindows, AWinShowsItsResultAndNextGoesToTheMapOnce) {
    // The score of 1,300 lands exactly on the second threshold. A star needs more than its
    // threshold, so only the first one is lit.
    board.record.StarScoresList = {1000, 1300, 2000};
    Begin(1, {Cards(2)});
    PlayCards(2);
    Win();
    Wait(2);
    EXPECT_EQ(TextOf("TextScore"), "1,300");
    EXPECT_EQ(StarsShown(), 1);
    EXPECT_EQ(TextOf("NextLvlButton/Text"), "Next");
    EXPECT_FALSE(IsShown("HighScore"));

    DoubleTap("NextLvlButton");
    WaitForStatus("Map");
    // If the second tap loaded the map again, another object would take the place of this one, so
    // the same one must still exist after the wait.
    const Ref<Object> map = Find("Map");
    Wait(0.5);
    EXPECT_TRUE(map);
    EXPECT_THAT(State().windows, testing::Not(Contains("WindowLevelCompleted")));
}

TEST_F(LevelWindows, ReplayActsOnceAndABetterScoreIsCheered) {
    Begin(1, {Cards(1)});
    PlayCards(1);
    Win();
    DoubleTap("ReplayLvlButton");
    Wait(1);
    EXPECT_THAT(State().windows, ElementsAre("WindowLevelStarting"));
    EXPECT_EQ(State().location, 1);
    // The starting window shows the stars of the win before, whose score passed the 600 that
    // `Jokers` asks for the third.
    EXPECT_EQ(StarsShown(), 3);

    Tap("PlayButton");
    WaitForDeal();
    EXPECT_EQ(Level().score, 0);
    // One card more than the first time, for a better score.
    PlayCards(2);
    Win();
    Wait(2);
    EXPECT_TRUE(Shows("New best!"));
    EXPECT_THAT(driver->TakeSounds(), Contains("Sounds_UI_Slam"));
    driver->PressKey("Escape");
    WaitForStatus("Map");
}

TEST_F(LevelWindows, PrizesShineOnlyForTheWinThatEarnsThem) {
    Open(1, {Cards(1)});
    GameControllerScript::Inst->MainData->LocationsDictionary[1].Unlocks = {{1, 2, 0}, {1, 1, 1}};
    // Needs an open starting window, which `Open` provides at first and the replay button later.
    const auto playAndWin = [this] {
        Tap("PlayButton");
        WaitForDeal();
        PlayCards(1);
        Win();
        Wait(1);
    };
    playAndWin();
    EXPECT_TRUE(IsShown("CardOfLife/Rays"));
    EXPECT_TRUE(Find("CardOfLife/Prize/MiddleImage").Require<Image>().sprite);
    EXPECT_TRUE(IsShown("CollectibleChest/Rays"));

    GUIControllerScript& gui = *GUIControllerScript::Inst;
    // Runs over a copy, so that hiding a window may change the queue without upsetting the loop.
    for (const Ref<WindowScript>& reward : std::vector(gui.WindowsInQueue)) reward->HideWindowInstant();
    // From here on the episode counts as unlocked, so the replayed win has no card of life to
    // give.
    GameControllerScript::Inst->LocationsState->LastUnlockedEpisodeId = 2;
    Tap("ReplayLvlButton");
    Wait(1);
    EXPECT_FALSE(IsShown("CardOfLife"));
    EXPECT_EQ(Find("CollectibleChest").Require<Image>().sprite.Name(), "ui/chest_open");

    playAndWin();
    EXPECT_FALSE(IsShown("CardOfLife"));
    EXPECT_FALSE(IsShown("CollectibleChest/Rays"));
    EXPECT_EQ(Find("CollectibleChest/Prize").Require<Image>().sprite.Name(), "ui/chest_open");
}

TEST_F(LevelWindows, QuittingAsksFirstAndRetryActsOnce) {
    // One play meets the first goal and not the second, which gives the failed window one mark of
    // each kind.
    Begin(1, {Cards(1), Cards(8)});
    PlayCards(1);
    driver->PressKey("Escape");
    Tap("NoButton");
    Wait(1);
    EXPECT_TRUE(Level().ready);

    GiveUp();
    std::vector<std::string> marks;
    for (const Ref<Object>& item : Find("Pad/GoalsArea").Children()) {
        marks.push_back(item->Child<Image>("CompletedIcon").sprite.Name());
    }
    EXPECT_THAT(marks, ElementsAre("hud/goals/yes", "hud/goals/no"));

    DoubleTap("RetryButton");
    WaitForDeal();
    // Five, less one for the start and one for the retry: giving up costs nothing more, and the
    // second tap is ignored.
    EXPECT_EQ(State().player.lives, 3);
    EXPECT_EQ(Level().cards.size(), 8u);
    EXPECT_EQ(TextOf("GoalProgressText"), "0/8");
}

TEST_F(LevelWindows, RetryWithoutALifeOffersLivesAndWorksAfterwards) {
    Begin(1, {Cards(8)});
    // Set only after the start, which itself needs a life.
    User().Lives = 0;
    GiveUp();
    Tap("RetryButton");
    Wait(0.5);
    EXPECT_THAT(State().windows, ElementsAre("WindowLevelFailed", "WindowGetMoreLives"));
    User().Lives = 1;
    // Closes only the offer on top; the failed window below it is still there for another retry.
    driver->PressKey("Escape");
    Tap("RetryButton");
    WaitForDeal();
    EXPECT_EQ(State().player.lives, 0);

    GiveUp();
    driver->PressKey("Escape");
    WaitForStatus("Map");
}

TEST_F(LevelWindows, AWinThatLandsUnderTheQuitWindowWithdrawsTheQuestion) {
    board = Jokers(1);
    Begin(1, {Cards(1)});
    // The tap does not wait for the card to land, so the quit window opens first. Clearing the
    // board's only card then ends the level without the end button.
    Tap("Card_1");
    driver->PressKey("Escape");
    EXPECT_THAT(State().windows, ElementsAre("WindowQuitLevel"));
    WaitForWindow("WindowLevelCompleted");
    EXPECT_THAT(State().windows, ElementsAre("WindowLevelCompleted"));
}

}  // namespace
}  // namespace VEY::Brackwell
