#pragma once

#include "records/DateTime.h"
#include "records/Guid.h"
#include "records/Record.h"

// What the save files keep about a player.
namespace VEY::Brackwell {

// The owned boosters of one kind.
struct BoostData {
    GameRewardType Type{};
    std::int16_t AmountAvailable = 0;

    BRACKWELL_KEYS(Type, AmountAvailable);
};

// A message from the server.
struct Announcement {
    std::int16_t Id = 0;
    DateTime StartDate = kMinDate;
    DateTime EndDate = kMinDate;
    String Caption;
    String Text;
    std::int16_t ShowTimes = 0;  // 0 is no limit
    std::int16_t SeenTimes = 0;

    BRACKWELL_KEYS(Id, StartDate, EndDate, Caption, Text, ShowTimes, SeenTimes);
};

struct FriendData {
    std::int64_t Id = 0;
    String Name;  // Not stored
    std::int16_t LastCompletedLocationId = 0;

    BRACKWELL_KEYS(Id, LastCompletedLocationId);
};

// Members marked "carried" mean nothing to the game, and keep their place in the file.
struct UserState {
    std::int32_t CoinsOwned = 0;
    std::int64_t FBUserId = 0;  // 0 until the player signs in
    std::int16_t Fireflies = 0;
    std::int8_t Lives = 0;
    DateTime LastLifeAddedDate = kMinDate;  // The base of the life timer
    List<BoostData> BoostsData = List<BoostData>::Empty();
    DateTime InstallDate = kMinDate;
    Map<std::int16_t, Announcement> Announcements;
    Map<std::string, bool> ShownHelps;  // Carried
    std::int32_t SuccessfulSyncCount = 0;
    std::int64_t InstallSourceId = 0;
    String InstallSource;
    std::int64_t OfflineUserId = 0;  // Issued by the server to a player who has not signed in
    Guid OfflineUserIdKey;
    String Email;
    String FirstName;                        // Carried
    std::int16_t NextLifeIn = 0;             // Carried
    DateTime NextLifeInDate = kMinDate;      // Not stored
    std::int32_t NextEpisodeUnlockedIn = 0;  // Carried
    bool EpisodeJustUnlocked = false;        // Carried
    String FBAccessToken;                    // Not stored
    bool FBPermFriends = false;              // Carried
    String Currency;                         // Carried
    List<FriendData> Friends;                // Carried
    Map<SettingsIds, bool> SettingsDictionary;
    String AppleUserId;  // Carried
    // The BuyRequestDate of the last order that the server charged for and whose item is saved here, so that
    // an order found open after a power cut is not given twice
    DateTime LastOrderGiven = kMinDate;
    // The collections whose claimed reward is saved here, so that a claim that a power cut kept from
    // LocationsState.bin, or that never reached the server, is not paid again
    List<std::int16_t> CollectionsPaid;

    BRACKWELL_KEYS(CoinsOwned, FBUserId, Fireflies, Lives, LastLifeAddedDate, BoostsData, InstallDate,
                   Announcements, ShownHelps, SuccessfulSyncCount, InstallSourceId, InstallSource,
                   OfflineUserId, OfflineUserIdKey, Email, FirstName, NextLifeIn, NextEpisodeUnlockedIn,
                   EpisodeJustUnlocked, FBPermFriends, Currency, Friends, SettingsDictionary, AppleUserId,
                   LastOrderGiven, CollectionsPaid);
};

// The best results on a level that has been started.
struct LocationProgress {
    std::int16_t LocationId = 0;
    std::int32_t Score = 0;
    std::uint8_t StarsCount = 0;
    bool IsCompleted = false;

    BRACKWELL_KEYS(LocationId, Score, StarsCount, IsCompleted);
};

struct CollectionProgress {
    std::int16_t CollectionId = 0;
    List<bool> Items;  // Item n has flag n - 1
    CollectionStatus Status{};

    BRACKWELL_KEYS(CollectionId, Items, Status);
};

struct LocationsState {
    std::uint8_t LastUnlockedEpisodeId = 0;
    DateTime UnlockEpisodeDate = kMinDate;  // When the next episode opens by time
    std::int16_t LastCompletedLocationId = 0;
    Map<std::int16_t, LocationProgress> LocationsProgress = Map<std::int16_t, LocationProgress>::Empty();
    std::int32_t NewCollectibleId = 0;  // The collection with an item not yet looked at, or -1
    Map<std::int16_t, CollectionProgress> CollectionsProgress =
        Map<std::int16_t, CollectionProgress>::Empty();

    BRACKWELL_KEYS(LastUnlockedEpisodeId, UnlockEpisodeDate, LastCompletedLocationId, LocationsProgress,
                   NewCollectibleId, CollectionsProgress);
};

}  // namespace VEY::Brackwell
