#pragma once

#include "game/LevelTest.h"

namespace VEY::Brackwell {

struct UserState;

/// Plays a board of jokers, on which every card can follow every other.
class HudTest : public LevelTest {
protected:
    /// Up to the starting window, for `board` at that location and with these goals.
    void Open(int location, std::vector<LoadedObjectiveData2> goals);
    /// On to the dealt board.
    void Begin(int location, std::vector<LoadedObjectiveData2> goals);
    void WaitForDeal();
    /// Each has landed before the next is played.
    void PlayCards(int count);
    void GiveUp();
    /// Twice at the same place, as fast as taps can come.
    void DoubleTap(std::string_view path);

    std::string TextOf(std::string_view path) const;
    bool IsShown(std::string_view path) const { return static_cast<bool>(driver->Find(path)); }
    static UserState& User();

    static LoadedObjectiveData2 Cards(std::int16_t count) { return {ObjectiveType::Cards, 0, count}; }
    static LoadedObjectiveData2 Combos(std::int16_t length, std::int16_t count) {
        return {ObjectiveType::Combos, length, count};
    }
    static TestLevel Jokers(int count);

    TestLevel board = Jokers(8);
};

}  // namespace VEY::Brackwell
