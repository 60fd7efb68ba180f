#pragma once

#include <functional>

#include "launch/LaunchOptions.h"

namespace VEY::Brackwell {

/// Runs the game in a window, in real time, until it ends. Throws, with one line for the player, if it
/// cannot.
void Play(LaunchOptions options, const std::function<void()>& afterFrame = {});

}  // namespace VEY::Brackwell
