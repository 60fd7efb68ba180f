/*
 * Gives the tests of rewards and boosters a common fixture and helpers that set or read the
 * booster stock straight from the player's progress. The fixture opens the prepared level, hands
 * out the stock at the starting window, and then starts the deal.
 */
#pragma once

#include "app/GameControllerScript.h"
#include "features/rewards/BoostScript.h"
#include "features/rewards/GameRewardScript.h"
#include "game/features/FeatureTest.h"
#include "progress/ProgressLoader.h"

namespace VEY::Brackwell {

inline constexpr GameRewardType kBoosters[] = {GameRewardType::PlaceJoker,   GameRewardType::AddMoves,
                                               GameRewardType::UnblockCards, GameRewardType::Broom,
                                               GameRewardType::ShowCards,    GameRewardType::Tornado};
/// Every booster is unlocked by then.
inline constexpr std::int16_t kVeteran = 73;

inline std::string ButtonOf(GameRewardType booster) {
    return "BoostButton_" + ToString(booster);
}
inline int StockOf(GameRewardType booster) {
    return ProgressLoader::Inst->GetBoostData(booster).AmountAvailable;
}

/// Call it at the starting window, since the bar is built during the deal.
inline void GiveBoosters(std::int16_t stock, std::int16_t lastCompleted = kVeteran) {
    GameControllerScript::Inst->LocationsState->LastCompletedLocationId = lastCompleted;
    for (const GameRewardType booster : kBoosters)
        ProgressLoader::Inst->GetBoostData(booster).AmountAvailable = stock;
}

class RewardTest : public FeatureTest {
protected:
    // The order matters: the stock goes in between opening the level and tapping the play button,
    // because the deal builds the bar from it. The dock is set last, once the dealt cards have
    // come to rest.
    void DealWithBoosters(std::int16_t stock, std::int16_t lastCompleted = kVeteran) {
        OpenLevel(level);
        GiveBoosters(stock, lastCompleted);
        Wait(1);
        Tap("PlayButton");
        Settle();
        SetDock(kDock);
    }
};

}  // namespace VEY::Brackwell
