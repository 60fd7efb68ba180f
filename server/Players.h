#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/DateTime.h"
#include "records/Guid.h"

namespace VEY::Brackwell::Server {

class Database;

inline constexpr std::int64_t kNoAccount = 0;

// Whether the token is that player's, and has not expired.
bool IsValidToken(std::string_view token, std::int64_t account, DateTime now);

struct OfflinePlayer {
    std::int64_t id = 0;
    Guid key;
    std::int64_t takenOverBy = kNoAccount;
};

// Who the players are, and what the signed-in ones own. An offline player's coins are on the device.
class Players {
public:
    explicit Players(Database& database) : database_(database) {}

    OfflinePlayer NewOfflinePlayer();
    // Nothing for an unknown id, or the wrong key.
    std::optional<OfflinePlayer> FindOfflinePlayer(std::int64_t id, const Guid& key);
    void TakeOver(const OfflinePlayer& player, std::int64_t account);

    // False if the account was there already.
    bool OpenAccount(std::int64_t account);
    // Nothing if there is no such account.
    std::optional<std::int32_t> Coins(std::int64_t account);
    // Returns the new balance, which stops at the most that the game can hold.
    std::int32_t AddCoins(std::int64_t account, std::int32_t amount);

private:
    Database& database_;
};

}  // namespace VEY::Brackwell::Server
