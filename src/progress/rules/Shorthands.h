#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

#include "app/GameControllerScript.h"

/// For the sources of `ProgressLoader` alone.
namespace VEY::Brackwell::Rules {

inline GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

// These two throw while no player is loaded.

inline UserState& User() {
    return Controller().UserState.value();
}
inline LocationsState& Locations() {
    return Controller().LocationsState.value();
}

/// Adds to one of the records' narrow counters, which stops at its ceiling rather than wrap.
template <std::signed_integral Counter>
void Raise(Counter& counter, int amount = 1, std::int64_t ceiling = std::numeric_limits<Counter>::max()) {
    counter = static_cast<Counter>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, 0, ceiling));
}

}  // namespace VEY::Brackwell::Rules
