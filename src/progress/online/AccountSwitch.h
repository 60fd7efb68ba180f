#pragma once

#include <cstdint>

namespace VEY::Brackwell {

/// The id, and so the save folder, of a player who has never signed in.
inline constexpr std::int64_t kAnonymousUser = 0;

/// What a sign-in does to the saves.
class AccountSwitch {
public:
    /// Makes this account the loaded player. An anonymous player's progress becomes the account's, unless
    /// that has saves here already; it then stays in its folder until a sync has taken it to the server. True
    /// if other saves were loaded.
    static bool OnFBLoggedIn(std::int64_t userId);
    static void RemoveAnonymousSaves();
};

}  // namespace VEY::Brackwell
