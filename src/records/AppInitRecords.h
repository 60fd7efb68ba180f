#pragma once

#include "records/MainRecords.h"
#include "records/Record.h"

// The shop, the unlocks and the collections, as the resource "AppInitData" holds them.
namespace VEY::Brackwell {

// Something on sale for coins.
struct ShopItem {
    ShopItemType ItemType{};
    BoostType ItemKind{};
    Map<std::int16_t, std::int16_t> Bundles;  // Amount to price, in the order shown

    // From a key such as "Boost_Broom" and offers such as "1-9;3-24". Throws std::invalid_argument.
    static ShopItem FromText(std::string_view key, std::string_view offers);

    BRACKWELL_KEYS(ItemType, ItemKind, Bundles);
};

// A collection's definition.
struct CollectionLD {
    std::uint8_t CollectionId = 0;
    std::uint8_t ItemsCount = 0;
    ItemType RewardType{};
    std::uint8_t RewardValue = 0;  // For a Boost, its GameRewardType
    std::uint8_t RewardAmount = 0;

    BRACKWELL_KEYS(CollectionId, ItemsCount, RewardType, RewardValue, RewardAmount);
};

struct AppInitData {
    Map<std::string, ShopItem> ShopItems;
    List<Unlock> Unlocks = List<Unlock>::Empty();
    List<CollectionLD> Collections = List<CollectionLD>::Empty();

    BRACKWELL_KEYS(ShopItems, Unlocks, Collections);
};

}  // namespace VEY::Brackwell
