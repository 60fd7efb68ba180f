/*
 * Maps each booster type to its shop type, name and tip through one constant table. The public
 * lookups go through FindBooster(), so a new booster needs one row here. A type without a row
 * yields an empty result.
 */
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

struct Booster {
    // Rows hold pointers to members of LangData, not the strings themselves. The text is thus read
    // from LangResources::Data() at each call, and the table can stay constant.
    GameRewardType type;
    BoostType soldAs;
    std::string LangData::*name;
    std::string LangData::*tip;
};

using Reward = GameRewardType;
using Lang = LangData;

// Order has no effect, but each type should have one row, as the search stops at the first match.
// Scissors has texts but no shop type.
constexpr Booster kBoosters[] = {
    {Reward::AddMoves, BoostType::AddMoves, &Lang::Boost_UIText_AddMoves, &Lang::Boost_Tip_AddMoves},
    {Reward::UnblockCards, BoostType::UnblockCards, &Lang::Boost_UIText_UnblockCards,
     &Lang::Boost_Tip_UnblockCards},
    {Reward::PlaceJoker, BoostType::PlaceJoker, &Lang::Boost_UIText_PlaceJoker, &Lang::Boost_Tip_PlaceJoker},
    {Reward::ShowCards, BoostType::ShowCards, &Lang::Boost_UIText_ShowCards, &Lang::Boost_Tip_ShowCards},
    {Reward::Broom, BoostType::Broom, &Lang::Boost_UIText_Broom, &Lang::Boost_Tip_Broom},
    {Reward::Tornado, BoostType::Tornado, &Lang::Boost_UIText_Tornado, &Lang::Boost_Tip_Tornado},
    {Reward::Scissors, BoostType::None, &Lang::Boost_UIText_Scissors, &Lang::Boost_Tip_Scissors},
    {Reward::Stork, BoostType::Stork, &Lang::Boost_UIText_Stork, &Lang::Boost_Tip_Stork},
};

const Booster* FindBooster(GameRewardType type) {
    const Booster* found = std::ranges::find(kBoosters, type, &Booster::type);
    // Turns the end of the table into null, so callers can test the result directly.
    return found == std::end(kBoosters) ? nullptr : found;
}

}  // namespace

Sprite BoostScript::GetBoostImage(GameRewardType type) {
    // Goes by the shop type and not by the row, so Scissors gets an error and an empty sprite here
    // although its name and tip are found.
    if (GetBoostTypeLD(type) != BoostType::None) return GameAssetsScript::GetBoostSprite(type);
    Api::LogError("GetBoostImage() rewardType image {} not found.", ToString(type));
    return {};
}

std::string BoostScript::GetBoostUIText(GameRewardType type) {
    if (const Booster* booster = FindBooster(type)) return LangResources::Data().*booster->name;
    Api::LogError("GetBoostUIText() rewardType {} UIText not found.", ToString(type));
    return {};
}

std::string BoostScript::GetBoostTip(GameRewardType type) {
    if (const Booster* booster = FindBooster(type)) return LangResources::Data().*booster->tip;
    Api::LogError("GetBoostTip() rewardType tip {} not found.", ToString(type));
    return {};
}

BoostType BoostScript::GetBoostTypeLD(GameRewardType type) {
    const Booster* booster = FindBooster(type);
    // None thus covers two cases: a type without a row, and one whose row says it is not sold.
    return booster ? booster->soldAs : BoostType::None;
}

}  // namespace VEY::Brackwell
