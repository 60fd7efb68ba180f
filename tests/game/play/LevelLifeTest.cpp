/*
 * Follows a level from its start to its result: lives taken and given back, bonuses, the windows
 * at the end, refused records, restarts and the layout on different screens. The tests play
 * through taps and read the outcome from the game state. Where saving matters they kill the game
 * and restart it, so that the second reading comes from disk. Several boards hold a single 5 with
 * the dock set to 4, so that one move clears them.
 */
#include "app/GameControllerScript.h"
#include "driver/Screen.h"
#include "game/LevelTest.h"
#include "play/LevelLoader.h"
#include "play/cards/CardSpriteList.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

class LevelLife : public LevelTest {
protected:
    static TestLevel OneCard() {
        TestLevel level;
        level.AddCard(5);
        return level;
    }
};

TEST_F(LevelLife, AWinPaysItsBonusesAndIsSavedWithItsLife) {
    StartLevel(OneCard(), 4);
    EXPECT_EQ(State().player.lives, 4);
    PlayCard(1);
    EXPECT_FALSE(Play().CanUndo());
    WaitForWindow("WindowLevelCompleted");
    // The card pays 100, the ten cards left in the deck 50 each and the unused joker 1000, which
    // makes 1600.
    EXPECT_EQ(Level().score, 100 + 10 * 50 + 1000);

    driver->Kill();
    Restart();
    WaitForStatus("Intro");
    EXPECT_EQ(State().player.lives, 5);
    EXPECT_EQ(State().player.lastCompleted, 1);
    EXPECT_EQ(GameControllerScript::Inst->LocationsState->LocationsProgress.at(1).StarsCount, 1);
}

// The lives are set after the level is opened but before the play button is tapped, because that
// tap takes the life. With 7 lives the start leaves 6, a win returns to 7 and a loss stays at 6,
// both in memory and after the restart.
TEST_F(LevelLife, AWinGivesBackTheLifeItsStartTookWhateverTheCountAndALossKeepsIt) {
    struct Case {
        int lives;
        bool won;
    };
    // Lives above five come from rewards; the ceiling is for regeneration and refills alone.
    for (const auto [lives, won] : {Case{5, true}, Case{7, true}, Case{7, false}}) {
        TestLevel level = OneCard();
        // No card on this board carries a butterfly, so clearing it leaves the goal unmet and the
        // level is lost.
        if (!won) level.AddGoal(ObjectiveType::Butterflies, 1);
        OpenLevel(level);
        GameControllerScript::Inst->UserState->Lives = static_cast<std::int8_t>(lives);
        Tap("PlayButton");
        Settle();
        EXPECT_EQ(State().player.lives, lives - 1) << lives;
        SetDock(4);
        PlayCard(1);
        WaitForWindow(won ? "WindowLevelCompleted" : "WindowLevelFailed");
        const int after = won ? lives : lives - 1;
        EXPECT_EQ(State().player.lives, after) << lives << " won: " << won;

        driver->Kill();
        Restart();
        WaitForStatus("Intro");
        EXPECT_EQ(State().player.lives, after) << lives << " won: " << won << ", on disk";
    }
}

TEST_F(LevelLife, TheResultsComeAfterTheBonusesAndAPauseThatTheButtonShortens) {
    struct Case {
        bool byButton;
        double seconds;
    };
    // The joker's pop and rise take 0.66 s. The last card's landing pads that to 1.5 s, then waits 1 s more.
    for (const Case& test : {Case{false, 2.5}, Case{true, 0.66 + 0.5}}) {
        TestLevel level;
        // The 9 goes onto the dock's 8 and meets the goal of one card. The 5 stays on the board,
        // so the level can end either by playing it or by the button. The button leaves it
        // unplayed, hence 100 points instead of 200 before the joker's 1000. An empty deck keeps
        // its bonus out of both the score and the time.
        level.AddCards({5, 9});
        level.AddGoal(ObjectiveType::Cards, 1);
        level.record.DeckCards = 0;
        StartLevel(level, 8);
        PlayCard(2);
        SetDock(4);
        if (test.byButton) {
            Tap("EndLevelButton");
        } else {
            TapCard(1);
        }
        // The clock starts when completion begins, not at the tap, so the flight of the last card
        // before that moment is not counted.
        WaitUntil([] { return Play().CompletingLevel; });
        const double start = Time::Now();
        WaitForWindow("WindowLevelCompleted");
        EXPECT_NEAR(Time::Now() - start, test.seconds, 0.05) << "by button: " << test.byButton;
        EXPECT_EQ(Level().score, (test.byButton ? 100 : 200) + 1000);
    }
}

TEST_F(LevelLife, AThreeStarEndOfAnEpisodeQueuesItsNewsInOrder) {
    // This first start is needed to have the game's data loaded, from which the id of the very
    // last location is then read.
    StartLevel(OneCard());
    const auto& episodes = GameControllerScript::Inst->MainData->Episodes;
    TestLevel level = OneCard();
    level.location = episodes.back().Locations.back().Id;
    level.record.DeckCards = 0;
    // Scores this low make any win worth three stars.
    level.record.StarScoresList = {1, 2, 3};
    StartLevel(level, 4);
    PlayCard(1);
    WaitForWindow("WindowLevelCompleted");

    std::vector<std::string> queued;
    for (const auto& window : GUIControllerScript::Inst->WindowsInQueue)
        queued.push_back(window->Self().name);
    // Other windows may stand between these two, so only the ends of the queue are checked.
    ASSERT_GE(queued.size(), 2u);
    EXPECT_EQ(queued.front(), "WindowEpisodeComplete");
    EXPECT_EQ(queued.back(), "WindowGameComplete");
}

TEST_F(LevelLife, AnEmptyBoardWithAGoalUnmetFailsAndTakesNoMoreMoves) {
    TestLevel level = OneCard();
    level.AddGoal(ObjectiveType::Butterflies, 1);
    StartLevel(level, 4);
    PlayCard(1);
    WaitForWindow("WindowLevelFailed");

    // These calls go past the buttons, so the game itself must refuse them. The undo count stays
    // at 1, the group of the card already played.
    Play().NextCardToDockDest();
    Play().PlayJoker();
    EXPECT_EQ(Level().undoGroups, 1);
    EXPECT_EQ(State().player.lives, 4);
    EXPECT_EQ(State().player.lastCompleted, 0);
}

TEST_F(LevelLife, ABrokenRecordIsRefusedBeforeALifeIsSpent) {
    // Each entry pairs a part of the error text to expect with a function that spoils an otherwise
    // good record in that one way.
    const std::pair<const char*, void (*)(LoadedLocationData2&)> faults[] = {
        {"no card list", [](LoadedLocationData2& record) { record.Cards = {}; }},
        {"three star scores", [](LoadedLocationData2& record) { record.StarScoresList.pop_back(); }},
        {"used twice", [](LoadedLocationData2& record) { record.Cards.push_back(record.Cards[0]); }},
        {"for 2 layouts", [](LoadedLocationData2& record) { record.Cards[0].OverlapList.resize(2); }},
    };
    AllowError("PlayStart()");
    for (const auto& [text, spoil] : faults) {
        TestLevel level = OneCard();
        spoil(level.record);
        ExpectError(text);
        OpenLevel(level);
        Tap("PlayButton");
        Wait(3);
        EXPECT_EQ(State().player.lives, 5) << text;
        EXPECT_FALSE(LevelLoader::Inst->loadedLocation) << text;
    }
}

// Each round leaves a played card, a drawn card, a joker and three added deck cards under way when
// the level is loaded again. The five seconds that follow give any leftover callback time to act
// on the new level, where it would show in the deck, the score or the card positions.
TEST_F(LevelLife, ARestartInMidFlightLeavesNothingOfTheLastLevel) {
    TestLevel level;
    level.AddCards({5, 6, 7});
    level.AddGoal(ObjectiveType::Cards, 3);
    StartLevel(level, 4);

    std::vector<std::size_t> objects;
    for (int round = 0; round < 3; ++round) {
        SetDock(4);
        TapCard(1);
        Tap("DockDeck");
        Tap("Joker");
        LevelLoader::Inst->AddCardsToDeck(3, true, false);
        ASSERT_TRUE(LevelLoader::Inst->LoadLevel(1, false));
        LevelLoader::Inst->InitLevel();
        Wait(5);

        EXPECT_TRUE(Level().ready && Level().joker);
        EXPECT_EQ(Level().deck, 10);
        EXPECT_EQ(Level().score, 0);
        for (const int id : {1, 2, 3}) {
            EXPECT_TRUE(Card(id).Self().IsActive());
            EXPECT_LT((Card(id).Self().LocalPosition() - Card(id).cardPosition).Length(), 0.001f);
        }
        objects.push_back(World::Current().CountObjects());
    }
    // The first round is the measure: if a restart left objects behind, later rounds would count
    // more than it did.
    EXPECT_THAT(objects, testing::Each(testing::Le(objects.front())));
}

TEST_F(LevelLife, OnlyANarrowDisplayGetsTheSmallCards) {
    StartLevel(OneCard());
    EXPECT_FALSE(CardSpriteList::IsCardSpritesForSmallDevices());
    // More dots per inch make the same pixels a narrower display. The level is started again
    // afterwards so that the game picks up the new value.
    options.device.screen.dotsPerInch = 300;
    StartLevel(OneCard());
    EXPECT_TRUE(CardSpriteList::IsCardSpritesForSmallDevices());
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: a box from 0 to
// 10 and one starting at 10 give false.
bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(LevelLife, CardsAtTheEdgesAreOnScreenAndUnderNoControl) {
    struct Corners {
        int left, top, right, bottom;
    };
    for (const Corners& area : {Corners{15, 164, 745, 395}, Corners{0, 0, 760, 455}}) {
        TestLevel level;
        level.location = 60;
        for (int i = 0; i <= 8; ++i) {
            for (const int y : {area.top, area.bottom}) {
                LoadedCardData2& card = level.AddCard();
                // Nine cards are spread evenly along the top and bottom edges in whole pixels. For
                // the first area i = 1 gives 15 + 730 / 8 = 106, and i = 8 gives exactly 745.
                card.X = static_cast<std::int16_t>(area.left + (area.right - area.left) * i / 8);
                card.Y = static_cast<std::int16_t>(y);
            }
        }
        StartLevel(level);
        Play().CompleteIsReady();

        // The widths run from a 4:3 screen to one of 21:9, since controls anchored to the edges
        // move relative to the cards as the shape changes.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1152, 720}, {1280, 720}, {2520, 1080}}) {
            driver->Resize(width, height);
            Wait(1);
            for (const GameState::Card& card : Level().cards) {
                const ScreenBox& box = card.box;
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= width &&
                            box.y + box.height <= height);
                for (const Ref<HitBox>& control : HitBox::FrontToBack()) {
                    // Cards are hit boxes too and would overlap themselves and their neighbours,
                    // so they are left out.
                    if (control->Self().tag == "Card") continue;
                    EXPECT_FALSE(Overlap(box, Screen::BoxOf(control->Self())))
                        << control->Self().Path() << " covers card " << card.id << " at width " << width;
                }
            }
        }
    }
}

}  // namespace
}  // namespace VEY::Brackwell
