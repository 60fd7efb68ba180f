/*
 * Turns an unlock or a finished collection into a reward, and finds the picture and caption for
 * it. The two For functions fill in the fields; the lookups then switch on ItemType and use
 * GameRewardType to choose among the boosts. A type without a case logs an error and gives an
 * empty result.
 */
#include "features/RewardScript.h"

#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "features/rewards/GameRewardScript.h"
#include "progress/Api.h"
#include "records/AppInitRecords.h"

namespace VEY::Brackwell {

namespace {

void LogNotFound(std::string_view what, const RewardScript& reward) {
    Api::LogError("{} for Reward not found - RewardType: {}, GameRewardType: {}", what,
                  ToString(reward.ItemType), ToString(reward.GameRewardType));
}

}  // namespace

RewardScript RewardScript::For(const Unlock& unlock) {
    // Items count from 1, so an ItemId of 0 stands for a Card of Life: 3 makes a CollectionItem, 0
    // a Card.
    RewardScript reward(unlock.ItemId == 0 ? ItemType::Card : ItemType::CollectionItem,
                        GameRewardType::NoReward, 1);
    reward.RewardId = unlock.RewardId;
    reward.ItemId = unlock.ItemId;
    return reward;
}

RewardScript RewardScript::For(const CollectionLD& collection) {
    // RewardValue is read as a booster only when the collection pays a boost; otherwise it is
    // dropped and NoReward stands in. RewardId and ItemId keep their 0.
    const bool isBoost = collection.RewardType == ItemType::Boost;
    return {
        collection.RewardType,
        isBoost ? static_cast<Brackwell::GameRewardType>(collection.RewardValue) : GameRewardType::NoReward,
        collection.RewardAmount};
}

Sprite RewardScript::GetRewardSprite() const {
    switch (ItemType) {
        case ItemType::Boost: return GameRewardScript::GetGameRewardSprite(GameRewardType);
        case ItemType::Life: return Sprite::Named("ui/heart_glowing");
        case ItemType::Card: return GameAssetsScript::Inst->GetCardOfLifeSprite(RewardId);
        // Collection 4 is asked for as 3, while ItemId goes through unshifted.
        case ItemType::CollectionItem: return GameAssetsScript::GetCollectionSprite(RewardId - 1, ItemId);
        default: LogNotFound("GetRewardSprite() Image", *this); return {};
    }
}

// The caption depends on the type, and for a boost on which one it is; Amount plays no part in it.
std::string RewardScript::GetRewardUIText() const {
    const LangData& texts = LangResources::Data();
    switch (ItemType) {
        case ItemType::Boost: return GameRewardScript::GetGameRewardUIText(GameRewardType);
        case ItemType::Life: return texts.Reward_UIText_Life;
        case ItemType::Card: return texts.Reward_UIText_Card;
        case ItemType::CollectionItem: return texts.Reward_UIText_CollectionItem;
        case ItemType::Collection: return texts.Reward_UIText_Collection;
        default: LogNotFound("GetRewardUIText() Text", *this); return {};
    }
}

}  // namespace VEY::Brackwell
