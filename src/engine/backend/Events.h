#pragma once

#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace VEY {

class Display;

/// Hands what has happened to the window to the current world's `Input`. False if it was asked to close.
bool PumpEvents(Display& display);

/// By SDL's name for it, such as "Escape"; nothing if no key has that name.
std::optional<Key> KeyNamed(std::string_view name);

/// Of the first monitor, or 0 when that is not known.
float DotsPerInch();

}  // namespace VEY
