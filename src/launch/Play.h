#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "launch/LaunchOptions.h"

namespace VEY::Brackwell {

/// The exit status of a game that cannot be played, or cannot go on: its folders, its display, its content
/// or its version cannot be used.
inline constexpr int kCannotPlay = 1;
/// What `--help` says of them.
inline constexpr const char* kExitStatuses =
    "Exit status: 0 once the player has quit, 1 when the game cannot be played or cannot go on "
    "(a folder, the display, the content or this version cannot be used), 2 when an option cannot be used.";

/// A failure that the player has been told of already.
class ToldFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Tells the player on standard error, in one line, why the game cannot be played.
void TellFailure(std::string_view why);

/// Runs the game in a window, in real time, until it ends, and returns its exit status. Throws if it cannot:
/// a `ToldFailure` once the player has been told why, or else with the one line for the player.
int Play(LaunchOptions options, const std::function<void()>& afterFrame = {});

}  // namespace VEY::Brackwell
