#pragma once

#include <vector>

#include "records/Decimal.h"
#include "records/PlayerRecords.h"
#include "records/Record.h"

// The requests to the game server and its replies, apart from the progress sync.
namespace VEY::Brackwell {

struct DeviceData {
    String UniqueIdentifier;
    String OperatingSystem;
    Brackwell::Store Store{};
    String DeviceName;
    String Model;
    std::int16_t ScreenWidth = 0;
    std::int16_t ScreenHeight = 0;
    String SystemLanguage;
    String AppVersion;
    std::int32_t SystemMemory = 0;  // Megabytes

    std::string ToString() const;

    BRACKWELL_KEYS(UniqueIdentifier, OperatingSystem, Store, DeviceName, Model, ScreenWidth, ScreenHeight,
                   SystemLanguage, AppVersion, SystemMemory);
};

struct AppStartData {
    String Version;
    String Language;
    std::optional<Brackwell::DeviceData> DeviceData;
    std::int64_t OfflineUserId = 0;
    Guid OfflineUserIdKey;
    std::int64_t FBUserId = 0;
    DateTime InstallDate = kMinDate;
    std::int64_t InstallSourceId = 0;
    String InstallSource;

    BRACKWELL_KEYS(Version, Language, DeviceData, OfflineUserId, OfflineUserIdKey, FBUserId, InstallDate,
                   InstallSourceId, InstallSource);
};

struct AppStartResponse {
    String ExtraMessage;
    String MinVersion;
    bool IsMaintenance = false;
    Map<std::int16_t, Announcement> Announcements;
    bool VersionAccepted = false;
    std::int64_t OfflineUserId = 0;
    Guid OfflineUserIdKey;

    BRACKWELL_KEYS(ExtraMessage, MinVersion, IsMaintenance, Announcements, VersionAccepted, OfflineUserId,
                   OfflineUserIdKey);
};

// The purchase of a shop item for coins.
struct BuyItemData {
    /// Asks only whether the server has charged for the request, and charges nothing: the game asks so of an
    /// order whose reply it never had. An endpoint of its own, which a server that is older than the question
    /// refuses as unknown: such a server took any query to "BuyItem.ashx" for a purchase.
    static constexpr std::string_view kIfChargedEndpoint = "BuyItemCharged.ashx";

    std::int64_t FBUserId = 0;
    String FBAccessToken;
    ShopItemType ItemType{};
    Brackwell::BoostType BoostType{};
    std::int16_t Amount = 0;
    DateTime BuyRequestDate = kMinDate;
    std::uint8_t EpisodeId = 0;

    // For the log, and so without the access token.
    std::string ToString() const;

    BRACKWELL_KEYS(FBUserId, FBAccessToken, ItemType, BoostType, Amount, BuyRequestDate, EpisodeId);
};

/// A player's open orders after the oldest, which is stored as itself, as it always was. Never sent.
struct KeptOrders {
    std::vector<BuyItemData> Orders;

    BRACKWELL_VALUE_KEYS(Orders);
};

struct BuyItemResponse {
    bool Success = false;
    String Message;
    std::int32_t CoinsRemaining = 0;
    ShopError Error{};

    BRACKWELL_KEYS(Success, Message, CoinsRemaining, Error);
};

// The confirmation of a coin pack bought in the store.
struct BoughtCoinsData {
    std::int64_t FBUserId = 0;
    String FBAccessToken;
    Brackwell::Store Store{};
    String TransactionID;
    ShopProduct ProductId{};
    std::int16_t CoinsAmount = 0;
    List<char16_t> Currency;  // The three letters of its ISO code
    Decimal Price;
    String PurchaseToken;
    String ReceiptData;
    std::int64_t OfflineUserId = 0;
    Guid OfflineUserIdKey;

    BRACKWELL_KEYS(FBUserId, FBAccessToken, Store, TransactionID, ProductId, CoinsAmount, Currency, Price,
                   PurchaseToken, ReceiptData, OfflineUserId, OfflineUserIdKey);
};

struct BoughtCoinsResponse {
    ShopError Error{};
    std::int32_t CoinsOwned = 0;
    std::int16_t Amount = 0;

    BRACKWELL_KEYS(Error, CoinsOwned, Amount);
};

// Asks for the friends' scores on a level.
struct LocationInfoRequest {
    std::int64_t FBUserId = 0;
    std::int16_t LocationId = 0;
    bool UpdateFriendList = false;

    BRACKWELL_KEYS(FBUserId, LocationId, UpdateFriendList);
};

struct LocationFriendData {
    std::int64_t UserId = 0;
    String FirstName;
    std::int32_t Score = 0;

    BRACKWELL_KEYS(UserId, FirstName, Score);
};

struct LocationInfoData {
    std::int16_t LocationId = 0;
    std::int32_t PlayerScore = 0;
    List<LocationFriendData> TopFriendsData;  // Highest score first

    BRACKWELL_KEYS(LocationId, PlayerScore, TopFriendsData);
};

// One entry of the log.
struct VeyLogData {
    DateTime Date = kMinDate;
    String Log;
    Brackwell::VeyLogType VeyLogType{};

    BRACKWELL_VALUE_KEYS(Date, Log, VeyLogType);
};

struct ReportErrorData {
    std::int64_t UserId = 0;
    List<VeyLogData> LogsList;  // Oldest first
    std::optional<DeviceData> Device;
    std::int16_t CurrentLocation = 0;
    std::int16_t CurrentEpisode = 0;
    String ExtraProperties;
    String UserName;
    bool ManualReport = false;
    Brackwell::GameStatus GameStatus{};

    BRACKWELL_KEYS(UserId, LogsList, Device, CurrentLocation, CurrentEpisode, ExtraProperties, UserName,
                   ManualReport, GameStatus);
};

}  // namespace VEY::Brackwell
