#pragma once

#include "engine/core/Routine.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

/// Lays out the current location on a cleared table: goals, joker, deck, board, boosters, events and the
/// first dock card. Input is locked until it ends.
Routine Deal(LoadedLocationData2 level);

}  // namespace VEY::Brackwell
