#pragma once

#include <functional>
#include <optional>

#include "driver/Driver.h"
#include "support/TempFolder.h"
#include "support/TestLevel.h"

namespace VEY::Bench {

/// The whole game, waiting at the starting window of a made-up level.
class LevelRun {
public:
    explicit LevelRun(const Brackwell::TestLevel& level);

    /// Sixty cards in overlapping rows.
    static Brackwell::TestLevel FullBoard();

    /// Presses Play.
    void Start();
    /// Plays a free card, whatever its rank, or now and then draws. Does nothing while input is locked.
    void MakeMove();
    /// Runs and draws that many frames, calling `act` with the number of each. Returns the 99th percentile of
    /// the game's own work in a frame over the time that SDL takes to draw it.
    double OwnWorkOverDrawing(int frames, const std::function<void(int)>& act);

    Brackwell::Driver& Game() { return *driver_; }

private:
    TempFolder folder_;
    std::optional<Brackwell::Driver> driver_;
    int moves_ = 0;
};

}  // namespace VEY::Bench
