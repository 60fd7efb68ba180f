/*
 * Holds plain request and reply data, with no behaviour beyond what the key macro generates. The
 * macro's list sets the order of the stored keys and drives equality, so a new field needs a place
 * in it too. Some records embed the player and server records, and so change layout along with
 * them.
 */
#pragma once

#include "records/AppInitRecords.h"
#include "records/Record.h"
#include "records/ServerRecords.h"

// Records whose layout the protocol fixes, although the game neither sends nor stores them.
namespace VEY::Brackwell {

struct ClientRequestData {
    ServiceActionType Action{};
    // Absent until assigned, which equality tells apart from a present but empty array.
    ByteArray VeyToken;
    ByteArray Salt;
    // The qualified type name is needed because the member has the same name and hides the type
    // within the struct.
    Brackwell::ItemType ItemType{};
    std::int16_t Amount = 0;
    std::int16_t Id = 0;
    std::int32_t Score = 0;
    std::uint8_t Stars = 0;
    GameRewardType RewardType{};
    std::optional<Brackwell::BuyItemData> BuyItemData;
    std::int64_t IdLong = 0;
    String TextData;
    std::optional<Brackwell::DeviceData> DeviceData;
    std::uint8_t IdByte = 0;

    // Order matters more than names here: a key inserted before IdLong, the eleventh, would move
    // it and the three after it.
    BRACKWELL_KEYS(Action, VeyToken, Salt, ItemType, Amount, Id, Score, Stars, RewardType, BuyItemData,
                   IdLong, TextData, DeviceData, IdByte);
};

struct Product {
    ShopProduct ProductId{};
    std::uint8_t Type = 0;
    std::int16_t Value = 0;
    Decimal Price;

    BRACKWELL_KEYS(ProductId, Type, Value, Price);
};

// Embeds the same UserState and LocationsState that the save files use, so a key added to either
// also alters this reply, and members they do not store, such as FBAccessToken, are not carried.
struct FBAppInitResponse {
    std::optional<Brackwell::AppInitData> AppInitData;
    std::optional<Brackwell::UserState> UserState;
    std::optional<Brackwell::LocationsState> LocationsState;
    List<Product> Products;

    BRACKWELL_KEYS(AppInitData, UserState, LocationsState, Products);
};

// Has the same keys, types and order as BoostData, yet is a distinct type, so neither converts to
// the other.
struct BoostLoadedData {
    GameRewardType Type{};
    std::int16_t AmountAvailable = 0;

    BRACKWELL_KEYS(Type, AmountAvailable);
};

struct ABuyItemResponse {
    std::int32_t Coins = 0;
    std::int16_t ItemTotal = 0;
    std::int16_t NextLifeIn = 0;
    std::uint8_t LastUnlockedEpisodeId = 0;
    std::int32_t NextEpisodeUnlockedIn = 0;
    Brackwell::ShopError ShopError{};

    BRACKWELL_KEYS(Coins, ItemTotal, NextLifeIn, LastUnlockedEpisodeId, NextEpisodeUnlockedIn, ShopError);
};

struct EpisodeUnlockResponse {
    std::uint8_t LastUnlockedEpisodeId = 0;
    std::int32_t NextEpisodeUnlockedIn = 0;
    bool Unlocked = false;

    BRACKWELL_KEYS(LastUnlockedEpisodeId, NextEpisodeUnlockedIn, Unlocked);
};

struct FireflyAddResponse {
    // Ranges from 0 to 255, narrower than the 16-bit UserState::Fireflies: a count of 300
    // converted to this type would become 44.
    std::uint8_t FirefliesCount = 0;
    Brackwell::ItemType ItemType{};
    GameRewardType RewardType{};
    std::int16_t OwnedTotal = 0;
    std::int16_t NextLifeIn = 0;

    BRACKWELL_KEYS(FirefliesCount, ItemType, RewardType, OwnedTotal, NextLifeIn);
};

struct ItemSpentResponse {
    std::int16_t ItemId = 0;
    Brackwell::ItemType ItemType{};
    std::int16_t AmountLeft = 0;

    BRACKWELL_KEYS(ItemId, ItemType, AmountLeft);
};

struct LocationCompleteResponse {
    std::int8_t Lives = 0;
    std::int16_t NextLifeIn = 0;
    std::int32_t NextEpisodeUnlockedIn = 0;
    std::uint8_t LastUnlockedEpisodeId = 0;
    std::uint8_t CollectionId = 0;
    std::uint8_t CollectionItemId = 0;
    bool Owned = false;
    CollectionStatus Status{};

    BRACKWELL_KEYS(Lives, NextLifeIn, NextEpisodeUnlockedIn, LastUnlockedEpisodeId, CollectionId,
                   CollectionItemId, Owned, Status);
};

struct LocationStartResponse {
    std::int8_t Lives = 0;
    std::int16_t NextLifeIn = 0;

    BRACKWELL_KEYS(Lives, NextLifeIn);
};

struct OrderNewResponse {
    std::int64_t OrderId = 0;
    ShopProduct ProductId{};

    BRACKWELL_KEYS(OrderId, ProductId);
};

struct OrderVerifyResponse {
    std::int32_t Coins = 0;
    // Holds at most 32767, while the Coins balance beside it has 32 bits.
    std::int16_t CoinsAdded = 0;
    Brackwell::ShopError ShopError{};
    ShopProduct ProductId{};

    BRACKWELL_KEYS(Coins, CoinsAdded, ShopError, ProductId);
};

struct RewardClaimResponse {
    Brackwell::ItemType ItemType{};
    GameRewardType RewardType{};
    std::uint8_t CollectionId = 0;
    std::int16_t OwnedTotal = 0;
    std::int16_t NextLifeIn = 0;

    BRACKWELL_KEYS(ItemType, RewardType, CollectionId, OwnedTotal, NextLifeIn);
};

}  // namespace VEY::Brackwell
