#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

struct CollectionLD;
struct Unlock;

/// Something that the player receives outside the moves of a level.
class RewardScript {
public:
    RewardScript() = default;
    RewardScript(Brackwell::ItemType itemType, Brackwell::GameRewardType gameRewardType, int amount)
        : ItemType(itemType), GameRewardType(gameRewardType), Amount(amount) {}

    /// The collection item or Card of Life that a three-star win grants.
    static RewardScript For(const Unlock& unlock);
    /// What a completed collection pays.
    static RewardScript For(const CollectionLD& collection);

    /// Null while a streamed picture is still loading; ask again later.
    Sprite GetRewardSprite() const;
    std::string GetRewardUIText() const;

    Brackwell::ItemType ItemType = Brackwell::ItemType::NoReward;
    /// Which booster, for a Boost.
    Brackwell::GameRewardType GameRewardType = Brackwell::GameRewardType::NoReward;
    int Amount = 0;
    /// The episode that a Card opens, or the collection of a CollectionItem.
    int RewardId = 0;
    /// Counts from 1; picture 0 is the collection's own.
    int ItemId = 0;
};

}  // namespace VEY::Brackwell
