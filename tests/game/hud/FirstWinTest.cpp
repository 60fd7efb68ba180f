#include "game/hud/HudTest.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;
using testing::Not;

// The content unlocks the joker booster with the first win of this level.
constexpr int kJokerLevel = 9;
constexpr int kMostWindows = 6;

class FirstWin : public HudTest {
protected:
    /// Wins the level, goes on to the map, and closes each window that opens there.
    void WinOneCardBoard() {
        board = Jokers(1);
        Begin(kJokerLevel, {Cards(1)});
        Tap("Card_1");
        WaitForWindow("WindowLevelCompleted");
        // Its buttons are there once the score has been counted up.
        Wait(2);
        Tap("NextLvlButton");
        WaitForStatus("Map");
        seen.clear();
        for (int i = 0; i < kMostWindows; ++i) {
            Wait(2);
            if (State().windows.empty()) break;
            seen.push_back(State().windows.front());
            if (seen.back() == "WindowBoosterUnlocked") boosterNamed = Shows("Extra Joker Card");
            driver->PressKey("Escape");
        }
        ASSERT_TRUE(State().windows.empty());
    }

    std::vector<std::string> seen;
    bool boosterNamed = false;
};

TEST_F(FirstWin, TheLevelThatUnlocksABoosterSaysSoOnlyTheFirstTime) {
    WinOneCardBoard();
    EXPECT_THAT(seen, Contains("WindowBoosterUnlocked"));
    EXPECT_TRUE(boosterNamed);

    WinOneCardBoard();
    EXPECT_THAT(seen, Not(Contains("WindowBoosterUnlocked")));
}

}  // namespace
}  // namespace VEY::Brackwell
