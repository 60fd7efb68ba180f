#pragma once

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace VEY::Brackwell {

/// Who the loaded player is to the server, for both kinds of purchase.
namespace Buyer {

/// Whether the player's account is the one that is signed in, with a token.
bool IsSignedIn();
bool HasOfflineId();

/// Whether an account still has coins from before its first sign-in that only this device knows of. The
/// balance in the reply to a purchase would wipe those out.
bool HasUnsyncedCoins();
/// Synchronises such coins, and gives any sync that is under way a few seconds to finish.
Routine AwaitSync();
/// Synchronises to learn the account's balance, which a purchase on another machine may have changed, giving
/// it a few seconds; `heard` tells whether the server's reply came and was taken.
Routine AskBalance(bool& heard);

/// For a player with neither id: tells them why they cannot buy, unless the game is still starting.
void ReportMissingId(std::string_view source, const std::string& offlineCaption, const std::string& caption,
                     const std::string& text);

}  // namespace Buyer

}  // namespace VEY::Brackwell
