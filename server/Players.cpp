/*
 * Keeps offline identities and signed-in accounts in the database, and checks the tokens that tie
 * a request to an account. An offline player is proved by an id and a random key together, and can
 * later be marked as taken over by an account. Coins can be added only once OpenAccount has made
 * the account's row.
 */
#include "server/Players.h"

#include <algorithm>
#include <limits>

#include "server/Database.h"
#include "trust/Digest.h"
#include "trust/Vouchers.h"

namespace VEY::Brackwell::Server {
namespace {

// The game's way of saying that a new player waits for no episode.
constexpr DateTime kNoWaitYet = MakeDate(2070, 1, 1);

}  // namespace

// An account of 0 or less never passes, whatever the token claims. Time is cut to whole seconds
// and expiry is exclusive: a token that expires at second 100 is still good at 99.9 but not at
// 100.
bool IsValidToken(std::string_view token, std::int64_t account, DateTime now) {
    const std::optional<Trust::TokenClaim> claim = Trust::ReadToken(token);
    return claim && account > 0 && claim->userId == account &&
           claim->expires > std::chrono::floor<std::chrono::seconds>(now);
}

OfflinePlayer Players::NewOfflinePlayer() {
    Guid key;
    std::ranges::copy(Trust::RandomBytes(key.Bytes.size()), key.Bytes.begin());
    return {database_.Number("INSERT INTO offline_players (key) VALUES (?1) RETURNING id", key.ToString())
                .value(),
            key};
}

std::optional<OfflinePlayer> Players::FindOfflinePlayer(std::int64_t id, const Guid& key) {
    Rows row = database_.Query("SELECT key, account FROM offline_players WHERE id = ?1", id);
    if (!row.Next() ||
        !Trust::ConstantTimeEqual(Trust::AsBytes(row.Text(0)), Trust::AsBytes(key.ToString()))) {
        return std::nullopt;
    }
    return OfflinePlayer{id, key, row.Number(1)};
}

void Players::TakeOver(const OfflinePlayer& player, std::int64_t account) {
    database_.Run("UPDATE offline_players SET account = ?2 WHERE id = ?1", player.id, account);
}

bool Players::OpenAccount(std::int64_t account) {
    // This tests whether a balance exists, not its size, so an account with 0 coins counts as
    // already open.
    if (Coins(account)) return false;
    database_.Run("INSERT INTO accounts (id, unlock_date) VALUES (?1, ?2)", account, kNoWaitYet);
    return true;
}

std::optional<std::int32_t> Players::Coins(std::int64_t account) {
    return database_.Number<std::int32_t>("SELECT coins FROM accounts WHERE id = ?1", account);
}

std::int32_t Players::AddCoins(std::int64_t account, std::int32_t amount) {
    database_.Run("UPDATE accounts SET coins = min(coins + ?2, ?3) WHERE id = ?1", account, amount,
                  std::numeric_limits<std::int32_t>::max());
    // Without such an account the update changes no row and value() throws.
    return Coins(account).value();
}

}  // namespace VEY::Brackwell::Server
