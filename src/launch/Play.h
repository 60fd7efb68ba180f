#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "launch/LaunchOptions.h"

namespace VEY::Brackwell {

/// The exit status of a game that cannot be played.
inline constexpr int kCannotPlay = 1;

/// A failure that the player has been told of already.
class ToldFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Tells the player on standard error, in one line, why the game cannot be played.
void TellFailure(std::string_view why);

/// Runs the game in a window, in real time, until it ends. Throws if it cannot: a `ToldFailure` once the
/// player has been told why, or else with the one line for the player.
void Play(LaunchOptions options, const std::function<void()>& afterFrame = {});

}  // namespace VEY::Brackwell
