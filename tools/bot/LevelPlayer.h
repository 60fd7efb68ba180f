#pragma once

#include <cstdint>
#include <filesystem>

#include "driver/Driver.h"

namespace VEY::Brackwell::Bot {

struct GameResult {
    bool won = false;
    int score = 0;
    int stars = 0;
    /// Cards turned from the deck.
    int draws = 0;
    /// On the game's clock.
    double seconds = 0;
};

/// Plays by taps, at a person's pace, from the level-starting window until the window with the result has
/// opened. It closes any other window, and uses no booster and no undo. Throws if the level never ends.
GameResult PlayLevel(Driver& driver);

/// One level for a new player, offline, in a data folder that is then thrown away. The same seed gives the
/// same game. Also throws if the game logs an error.
GameResult PlayNewGame(DriverOptions options, int location, std::uint64_t seed);

}  // namespace VEY::Brackwell::Bot
