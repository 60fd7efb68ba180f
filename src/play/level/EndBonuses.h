#pragma once

#include "engine/core/Routine.h"

namespace VEY::Brackwell {

class PlayScript;

/// Turns what is left of the deck, and an unplayed joker, into points, and then pauses before the result.
Routine ShowEndBonuses(PlayScript& play, bool noDelay);

}  // namespace VEY::Brackwell
