/*
 * Declares the records of a progress exchange, in which SyncData carries one LocationProgressSync
 * per map entry. The names in BRACKWELL_KEYS set the order in which the formatter writes and reads
 * members, so a member's place in that list, not its place in the struct, is its key on the wire.
 */
#pragma once

#include "records/Record.h"
#include "records/ServerRecords.h"

// The progress sync: the same record goes to the server and comes back with the server's values.
namespace VEY::Brackwell {

// The counts are those since the last answered exchange.
struct LocationProgressSync {
    std::int16_t LocationId = 0;
    std::int32_t Score = 0;
    std::uint8_t StarsCount = 0;
    std::int16_t AttemptsCount = 0;
    std::int16_t CompletionsCount = 0;
    std::int16_t ReplaysCount = 0;
    DateTime FirstCompletionDate = kMinDate;
    DateTime FirstAttemptDate = kMinDate;
    DateTime LastPlayDate = kMinDate;

    BRACKWELL_KEYS(LocationId, Score, StarsCount, AttemptsCount, CompletionsCount, ReplaysCount,
                   FirstCompletionDate, FirstAttemptDate, LastPlayDate);
};

struct SyncData {
    std::int64_t FBUserId = 0;
    String FBAccessToken;
    std::uint8_t LastUnlockedEpisodeId = 0;
    DateTime UnlockEpisodeDate = kMinDate;
    std::int16_t LastCompletedLocationId = 0;
    // This starts as Empty(), yet a payload that ends before this key leaves a default-constructed
    // Map instead.
    Map<std::int16_t, LocationProgressSync> LocationsProgressSync =
        Map<std::int16_t, LocationProgressSync>::Empty();
    Map<std::int16_t, CollectionProgress> CollectionsProgress =
        Map<std::int16_t, CollectionProgress>::Empty();
    DateTime LastSyncDate = kMinDate;  // kMinDate asks the server for everything
    String Message;
    String FirstName;
    std::int16_t FireflyLevelsAdded = 0;
    std::int16_t LivesClaimed = 0;
    std::int16_t LivesCollections = 0;
    Map<std::int64_t, FriendData> Friends = Map<std::int64_t, FriendData>::Empty();
    DateTime InstallDate = kMinDate;
    std::int32_t CoinsOwned = 0;
    // An optional without a value travels as nil. The type is qualified because the member takes
    // the same name.
    std::optional<Brackwell::DeviceData> DeviceData;
    std::int64_t InstallSourceId = 0;
    String InstallSource;
    std::int64_t OfflineUserId = 0;
    Guid OfflineUserIdKey;
    Brackwell::SyncError SyncError{};

    // Each kNoMember holds a key open: they stand at 10, 12 and 15 counting from 0, which puts
    // Friends at key 16 of the 25.
    BRACKWELL_KEYS(FBUserId, FBAccessToken, LastUnlockedEpisodeId, UnlockEpisodeDate, LastCompletedLocationId,
                   LocationsProgressSync, CollectionsProgress, LastSyncDate, Message, FirstName, kNoMember,
                   FireflyLevelsAdded, kNoMember, LivesClaimed, LivesCollections, kNoMember, Friends,
                   InstallDate, CoinsOwned, DeviceData, InstallSourceId, InstallSource, OfflineUserId,
                   OfflineUserIdKey, SyncError);
};

}  // namespace VEY::Brackwell
