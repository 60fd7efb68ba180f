#pragma once

#include "game/GameTest.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "support/TestLevel.h"

namespace VEY::Brackwell {

/// Plays a level of the test's own making, from a real episode file.
class LevelTest : public GameTest {
protected:
    ~LevelTest() override { driver.reset(); }

    /// Starts the game at the level's starting window, with every help page marked as seen.
    void OpenLevel(const TestLevel& level);
    static void MarkHelpAsSeen();
    /// Also presses Play, and waits until the deal has come to rest.
    void StartLevel(const TestLevel& level);
    void StartLevel(const TestLevel& level, int dockRank);

    /// Replaces the dock's value, as if it had come up so.
    void SetDock(int rank, int suit = 0);
    /// Until moves are accepted and no card flies; or until the level is ending.
    void Settle();

    /// Each of these makes its move and settles. The first three are real taps.
    void PlayCard(int id);
    void Draw();
    void PlayJoker();
    /// As the shop does once an undo is paid for.
    void Undo();
    /// Just the tap.
    void TapCard(int id);

    static PlayScript& Play() { return *PlayScript::Inst; }
    static GameState::Level Level() { return ReadLevel().value(); }
    /// On the board or not.
    static CardScript& Card(int id);
    static bool IsOnBoard(int id) { return static_cast<bool>(Play().GetCardById(id)); }

private:
    TempFolder assets_;
};

}  // namespace VEY::Brackwell
