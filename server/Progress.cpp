/*
 * Merges a device's progress into its account and reads the whole account back as the reply.
 * Synchronise first checks the token, then settles the offline identity and the coins, then merges
 * the account, scores, collections and friends, and reads only after all of these writes. The
 * merges take maxima or unions, so a device that is behind cannot lower what another has reached;
 * the friends list alone is replaced. RankFriends reads the scores and friends stored this way.
 */
#include "server/Progress.h"

#include <algorithm>

#include "server/Database.h"
#include "server/Messages.h"
#include "server/Players.h"

namespace VEY::Brackwell::Server {
namespace {

constexpr std::uint8_t kMostStars = 3;
constexpr std::size_t kMostCollectionItems = 32;
constexpr int kLongestName = 64;
constexpr int kMostRankedFriends = 100;

// A device's coins count once: when the account is new, or when it takes over an offline player. From then
// on the server keeps the balance. False if the offline identity is not this account's to take.
bool AdmitPlayer(Players players, const SyncData& request) {
    const std::int64_t account = request.FBUserId;
    bool bringsCoins = false;
    if (request.OfflineUserId != 0) {
        const auto offline = players.FindOfflinePlayer(request.OfflineUserId, request.OfflineUserIdKey);
        // Both refusals come before the first write. The caller answers them with an ordinary
        // reply and not a Refusal, so nothing written here could count on being undone.
        if (!offline) return false;
        bringsCoins = offline->takenOverBy == kNoAccount;
        if (!bringsCoins && offline->takenOverBy != account) return false;
        players.TakeOver(*offline, account);
    }
    // OpenAccount must stay on the left: with the operands swapped, bringsCoins would skip it and
    // AddCoins would find no account. A new account that also takes over an offline player gets
    // the coins once. On a repeat both sides are false and nothing is added.
    if (players.OpenAccount(account) || bringsCoins)
        players.AddCoins(account, std::max(request.CoinsOwned, 0));
    return true;
}

// The unlock date belongs to the episode after the last unlocked one; for the same episode the earlier wins.
void MergeAccount(Database& database, const SyncData& request) {
    // SQL reads the old row on every right-hand side, so the CASE compares with last_unlocked as
    // it was before this update. If 5 is stored, a device sending 6 brings its own date, one
    // sending 5 keeps the earlier date, and one sending 4 changes nothing.
    database.Run(R"(
        UPDATE accounts SET
            first_name = iif(?2 = '', first_name, substr(?2, 1, ?3)),
            last_completed = max(last_completed, ?4),
            last_unlocked = max(last_unlocked, ?5),
            unlock_date = CASE WHEN ?5 > last_unlocked THEN ?6
                               WHEN ?5 = last_unlocked THEN min(unlock_date, ?6)
                               ELSE unlock_date END
        WHERE id = ?1)",
                 request.FBUserId, request.FirstName, kLongestName, request.LastCompletedLocationId,
                 request.LastUnlockedEpisodeId, request.UnlockEpisodeDate);
}

// The game takes every level in a reply for completed, so one that was only tried is not kept.
void MergeScores(Database& database, const SyncData& request) {
    for (const auto& [location, result] : request.LocationsProgressSync) {
        const bool won = result.CompletionsCount > 0 || result.StarsCount > 0 || result.Score > 0;
        if (location <= 0 || !won) continue;
        // Score and stars are kept apart, each at its best: 900 with 3 stars, then 1200 with 2,
        // gives 1200 with 3.
        database.Run(R"(INSERT INTO scores VALUES (?1, ?2, ?3, ?4)
                        ON CONFLICT DO UPDATE SET score = max(score, ?3), stars = max(stars, ?4))",
                     request.FBUserId, location, std::max(result.Score, 0),
                     std::min(result.StarsCount, kMostStars));
    }
}

void MergeCollections(Database& database, const SyncData& request) {
    for (const auto& [id, collection] : request.CollectionsProgress) {
        if (collection.IsNil || collection.Status > CollectionStatus::Claimed) continue;
        const std::size_t size = std::min(collection.Items.size(), kMostCollectionItems);
        std::int64_t items = 0;
        // Item n becomes bit n, so {true, false, true} is stored as 5; another device's 2 then
        // makes it 7. The widening to 64 bits comes before the shift, because bit 31 would not fit
        // a positive int.
        for (std::size_t item = 0; item < size; ++item) items |= std::int64_t{collection.Items[item]} << item;
        database.Run(R"(INSERT INTO collections VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE
                        SET size = max(size, ?3), items = items | ?4, status = max(status, ?5))",
                     request.FBUserId, id, size, items, collection.Status);
    }
}

void ReplaceFriends(Database& database, const SyncData& request) {
    // An absent list leaves the stored friends alone, while a list that is present but empty
    // clears them.
    if (request.Friends.IsAbsent()) return;
    database.Run("DELETE FROM friends WHERE account = ?1", request.FBUserId);
    for (const auto& entry : request.Friends) {
        database.Run("INSERT OR IGNORE INTO friends VALUES (?1, ?2)", request.FBUserId, entry.first);
    }
}

SyncData ReadAccount(Database& database, std::int64_t account) {
    Rows row = database.Query(
        "SELECT last_unlocked, unlock_date, last_completed, coins FROM accounts WHERE id = ?1", account);
    // The row is there because AdmitPlayer has opened the account by now.
    row.Next();
    return {.FBUserId = account,
            .LastUnlockedEpisodeId = row.Number<std::uint8_t>(0),
            .UnlockEpisodeDate = row.Date(1),
            .LastCompletedLocationId = row.Number<std::int16_t>(2),
            .CoinsOwned = row.Number<std::int32_t>(3)};
}

// A map from rows whose first column is a key that does not repeat.
template <class Key, class ReadValue>
auto ReadMap(Rows rows, ReadValue readValue) {
    using Result = OrderedMap<Key, decltype(readValue(Key{}, rows))>;
    typename Result::Entries entries;
    while (rows.Next()) {
        const Key key = rows.Number<Key>(0);
        entries.emplace_back(key, readValue(key, rows));
    }
    return Result::FromUnique(std::move(entries));
}

LocationProgressSync ReadScore(std::int16_t location, const Rows& row) {
    return {location, row.Number<std::int32_t>(1), row.Number<std::uint8_t>(2)};
}

// Turns the stored bits back into a list of `size` items. With size 3 and bits 7 the collection is
// complete, so a stored Incomplete is raised to Completed, while a higher status stays. An empty
// collection never counts as complete.
CollectionProgress ReadCollection(std::int16_t id, const Rows& row) {
    std::vector<bool> items(row.Number<std::size_t>(1));
    for (std::size_t item = 0; item < items.size(); ++item) items[item] = row.Number(2) >> item & 1;
    // Two devices can complete a collection between them.
    const bool complete = !items.empty() && std::count(items.begin(), items.end(), false) == 0;
    const auto least = complete ? CollectionStatus::Completed : CollectionStatus::Incomplete;
    return {id, std::move(items), std::max(row.Number<CollectionStatus>(3), least)};
}

FriendData ReadFriend(std::int64_t id, const Rows& row) {
    return {.Id = id, .LastCompletedLocationId = row.Number<std::int16_t>(1)};
}

SyncData ReadProgress(Database& database, std::int64_t account) {
    SyncData progress = ReadAccount(database, account);
    progress.LocationsProgressSync = ReadMap<std::int16_t>(
        database.Query("SELECT location, score, stars FROM scores WHERE account = ?1", account), ReadScore);
    progress.CollectionsProgress = ReadMap<std::int16_t>(
        database.Query("SELECT collection, size, items, status FROM collections WHERE account = ?1", account),
        ReadCollection);
    // The join drops friends who have no account here; their rows stay, so they appear once they
    // get one.
    progress.Friends = ReadMap<std::int64_t>(
        database.Query(
            "SELECT id, last_completed FROM friends JOIN accounts ON id = friend WHERE account = ?1",
            account),
        ReadFriend);
    return progress;
}

}  // namespace

SyncData Synchronise(Database& database, const SyncData& request, DateTime now) {
    // The game looks for these words, and only in a reply that has succeeded.
    if (!IsValidToken(request.FBAccessToken, request.FBUserId, now))
        throw Refusal(Status::Ok, "Invalid facebook token");
    // This has to precede the merges, since MergeAccount only updates a row and would silently do
    // nothing for an account not yet opened.
    if (!AdmitPlayer(Players(database), request)) {
        return {.FBUserId = request.FBUserId, .SyncError = SyncError::OfflineUserNotFoundOrInvalidKey};
    }
    MergeAccount(database, request);
    MergeScores(database, request);
    MergeCollections(database, request);
    ReplaceFriends(database, request);

    // A whole account is a few kilobytes. Sending all of it every time makes no clock matter.
    SyncData reply = ReadProgress(database, request.FBUserId);
    reply.LastSyncDate = now;
    return reply;
}

LocationInfoData RankFriends(Database& database, const LocationInfoRequest& request) {
    LocationInfoData info{.LocationId = request.LocationId,
                          .TopFriendsData = List<LocationFriendData>::Empty()};
    // Looked up separately because the list below stops at 100 entries and may not reach the
    // player. No stored score counts as 0.
    info.PlayerScore =
        database
            .Number<std::int32_t>("SELECT score FROM scores WHERE account = ?1 AND location = ?2",
                                  request.FBUserId, request.LocationId)
            .value_or(0);
    // The UNION adds the player to their own friends. Equal scores are ordered by id, so the
    // ranking does not shift between calls.
    Rows row = database.Query(R"(
        SELECT id, first_name, score FROM scores JOIN accounts ON id = account
        WHERE location = ?2 AND account IN (SELECT friend FROM friends WHERE account = ?1 UNION SELECT ?1)
        ORDER BY score DESC, id LIMIT ?3)",
                              request.FBUserId, request.LocationId, kMostRankedFriends);
    while (row.Next())
        info.TopFriendsData.push_back({row.Number(0), row.Text(1), row.Number<std::int32_t>(2)});
    return info;
}

}  // namespace VEY::Brackwell::Server
