/*
 * Answers lookups in the loaded content: episodes, locations, boosts, shop items, unlocks,
 * collections and the templates of card features. Until the main or start data has arrived, an
 * empty record stands in for it, so a lookup finds nothing instead of failing. Most results are
 * pointers into the controller's own data, with null for no match; they must not be kept beyond a
 * replacement of that data.
 */
#include "app/GameControllerScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

struct FeatureTemplate {
    CardFeatureType type;
    int skin;
    std::string_view name;
};

// Matched on type and skin together, with no fallback to skin 0. A skin that looks like another
// therefore has its own row, as `Blocked` 2 repeats the lock of `Blocked` 0, and `XClick` with
// skin 1 finds nothing.
constexpr FeatureTemplate kFeatureTemplates[] = {
    {CardFeatureType::Blocked, 0, "features/Lock"},
    {CardFeatureType::Blocked, 1, "features/Roses"},
    {CardFeatureType::Blocked, 2, "features/Lock"},
    {CardFeatureType::CountdownTimed, 0, "features/CountDown"},
    {CardFeatureType::Unblocker, 0, "features/Key"},
    {CardFeatureType::Unblocker, 1, "features/Scissors"},
    {CardFeatureType::Unblocker, 2, "features/Key"},
    {CardFeatureType::XClick, 0, "features/Leaves"},
    {CardFeatureType::Butterfly, 0, "features/Butterfly"},
    {CardFeatureType::Firefly, 0, "features/Firefly"},
    {CardFeatureType::Counter, 0, "features/Water"},
    {CardFeatureType::Counter, 1, "features/Bomb"},
    {CardFeatureType::MovingCountingBlocker, 0, "features/Frog"},
    {CardFeatureType::MovingCard, 0, "features/MovingCard"},
    {CardFeatureType::MovingCard, 1, "features/MovingCard"},
    {CardFeatureType::MovingCard, 2, "features/MovingCard"},
    {CardFeatureType::Changeling, 0, "features/Magnet"},
    {CardFeatureType::Changer, 0, "features/RankChanger"},
};

/// Empty for what is not for sale.
std::string_view BoostKey(BoostType boostType) {
    switch (boostType) {
        case BoostType::AddMoves: return AppConfig::SI_Key_Boost_AddMoves;
        case BoostType::UnblockCards: return AppConfig::SI_Key_Boost_UnblockCards;
        case BoostType::PlaceJoker: return AppConfig::SI_Key_Boost_PlaceJoker;
        case BoostType::ShowCards: return AppConfig::SI_Key_Boost_ShowCards;
        case BoostType::Broom: return AppConfig::SI_Key_Boost_Broom;
        case BoostType::Tornado: return AppConfig::SI_Key_Boost_Tornado;
        // The empty key travels through `ShopKey` to `GetShopItem`, which takes it as not for
        // sale.
        default: return {};
    }
}

// The boost type matters only for `ShopItemType::Boost` and is ignored for the other items.
std::string_view ShopKey(ShopItemType itemType, BoostType boostType) {
    switch (itemType) {
        case ShopItemType::LivesRefill: return AppConfig::SI_Key_LivesRefill;
        case ShopItemType::EpisodeUnlock: return AppConfig::SI_Key_EpisodeUnlock;
        case ShopItemType::Undo: return AppConfig::SI_Key_Undo;
        case ShopItemType::Boost: return BoostKey(boostType);
    }
    return {};
}

// Gives the address of the first match inside the container itself, so the container must outlive
// the result; a temporary one would leave it dangling.
template <class Items, class Predicate>
auto FindFirst(const Items& items, Predicate matches) -> decltype(&*std::begin(items)) {
    const auto found = std::ranges::find_if(items, matches);
    return found == std::end(items) ? nullptr : &*found;
}

template <class Record>
const Record& OrEmpty(const std::optional<Record>& content) {
    // Static, because callers get a reference and pointers into it. There is one per record type,
    // and it stays empty.
    static const Record kEmpty;
    return content ? *content : kEmpty;
}

const MainApplicationData2& Main() {
    return OrEmpty(GameControllerScript::Inst->MainData);
}

const AppInitData& AppInit() {
    return OrEmpty(GameControllerScript::Inst->AppInitData);
}

}  // namespace

// 0 until the main data is loaded, which makes `GetMainEpisodeData` refuse all ids.
int GameControllerScript::EpisodesCount() {
    return static_cast<int>(Main().Episodes.size());
}

const LoadedMainLocationData2* GameControllerScript::GetLocationMainData(int locationId) {
    // The dictionary's keys have 16 bits. Without this check 65537 would be cut down to 1 and find
    // the wrong location.
    if (!std::in_range<std::int16_t>(locationId)) return nullptr;
    return Main().LocationsDictionary.Find(static_cast<std::int16_t>(locationId));
}

// Null if either step fails: an unknown location, or a location whose episode id is out of range.
const MainEpisodeData2* GameControllerScript::GetLocationEpisode(int locationId) {
    const LoadedMainLocationData2* location = GetLocationMainData(locationId);
    return location ? GetMainEpisodeData(location->EpisodeId) : nullptr;
}

const MainEpisodeData2* GameControllerScript::GetMainEpisodeData(int episodeId) {
    // Ids are positions counted from 1, so episode 1 is element 0, and with 20 episodes both 0 and
    // 21 give null. The list must therefore be in id order without gaps.
    return episodeId >= 1 && episodeId <= EpisodesCount() ? &Main().Episodes[episodeId - 1] : nullptr;
}

const LoadedBoostData2* GameControllerScript::GetLoadedBoostData(GameRewardType rewardType) {
    // A boost may come without a reward, so that is tested before its type is read.
    return FindFirst(Main().Boosts,
                     [&](const auto& boost) { return boost.Reward && boost.Reward->Type == rewardType; });
}

// Here a missing item is logged as an error, since the caller named a definite key.
const ShopItem* GameControllerScript::GetShopItem(std::string_view itemKey) {
    const ShopItem* item = AppInit().ShopItems.Find(std::string(itemKey));
    if (!item) Api::LogError("ShopItem with key: {} not found!", itemKey);
    return item;
}

const ShopItem* GameControllerScript::GetShopItem(ShopItemType itemType, BoostType boostType) {
    const std::string_view key = ShopKey(itemType, boostType);
    // A known key with no item in the start data gives null without a log entry; the warning below
    // is for combinations that have no key at all.
    if (!key.empty()) return AppInit().ShopItems.Find(std::string(key));
    Api::LogWarning("ShopItem {}, {} not found", ToString(itemType), ToString(boostType));
    return nullptr;
}

const Unlock* GameControllerScript::GetUnlockLD(int rewardId, int itemId) {
    return FindFirst(AppInit().Unlocks, [&](const Unlock& unlock) {
        return unlock.RewardId == rewardId && unlock.ItemId == itemId;
    });
}

int GameControllerScript::GetCardOfLifeLocation(int unlockEpisodeId) {
    // Item 0 marks a card of life, with the episode as the reward id: for episode 7 this looks for
    // reward 7, item 0.
    const Unlock* card = GetUnlockLD(unlockEpisodeId, 0);
    // 0 stands for no location, so callers need no null check but must not take it for an id.
    return card ? card->LocationId : 0;
}

std::vector<Unlock> GameControllerScript::GetEpisodeUnlocks(int episodeId, bool allowCardOfLife,
                                                            bool allowCollections) {
    const MainEpisodeData2* episode = GetMainEpisodeData(episodeId);
    if (!episode) return {};
    std::vector<Unlock> unlocks;
    for (const Unlock& unlock : episode->Unlocks) {
        // Each unlock is ruled by one of the two flags, depending on whether its item is 0. For
        // items 0, 3 and 5 with the card of life disallowed and collections allowed, 3 and 5
        // remain, in the episode's order.
        if (unlock.ItemId == 0 ? allowCardOfLife : allowCollections) unlocks.push_back(unlock);
    }
    return unlocks;
}

const CollectionLD* GameControllerScript::GetCollectionLD(int collectionId) {
    return FindFirst(AppInit().Collections,
                     [&](const auto& collection) { return collection.CollectionId == collectionId; });
}

Template GameControllerScript::GetFeaturePrefab(CardFeatureType featureType, int skin) {
    for (const FeatureTemplate& feature : kFeatureTemplates) {
        if (feature.type == featureType && feature.skin == skin) return Template::Named(feature.name);
    }
    // The caller gets an empty template and has to expect it.
    Api::LogError("FeaturePrefab not found! Type: {}, skin: {}", ToString(featureType), skin);
    return {};
}

}  // namespace VEY::Brackwell
