/*
 * Decides whether a level that has been read can be played, and refuses it with a reason if not.
 * CheckLevel runs the checks in a fixed order and stops at the first refusal, so a level gives one
 * reason at a time. The checks rely on EpisodeReader having numbered the cards and worked out
 * their overlaps. MostToCollect also serves the reader, which uses it to turn "all" goals into
 * numbers.
 */
#include "compiler/LevelChecks.h"

#include <algorithm>

#include "compiler/CardOptions.h"
#include "compiler/Clearing.h"
#include "compiler/SourceLine.h"

namespace VEY::Brackwell::Compiler {
namespace {

constexpr int kFirstLevelWithCombos = 11;

// Counts features rather than cards, so a card with two matching features adds 2.
template <class Predicate>
int CountFeatures(const LevelSource& level, Predicate matches) {
    int count = 0;
    for (const CardSource& source : level.Cards)
        count += std::ranges::count_if(source.Card.Features, matches);
    return count;
}

void CheckBasics(const LevelSource& level) {
    const List<std::int32_t>& stars = level.Location.StarScoresList;
    if (level.Cards.empty()) Refuse("it has no cards");
    // The reader accepts a deck of 0 or more, so a negative number means that no line set it.
    if (level.Location.DeckCards < 0) Refuse("it has no \"deck\" line");
    if (stars.empty()) Refuse("it has no \"stars\" line");
    // Equal neighbours are refused too: 100, 200, 200 does not pass.
    if (std::ranges::adjacent_find(stars, std::greater_equal()) != stars.end())
        Refuse("its star scores must rise");
}

// Layout 0 is the board as dealt, and the later ones show where cards move. Both card lists are in
// the same order, so index i finds the pose in one and the Origin for the message in the other.
void CheckOnScreen(const LevelSource& level) {
    for (int layout = 0; layout < LayoutCount(level.Location); ++layout) {
        for (std::size_t i = 0; i < level.Cards.size(); ++i) {
            const Pose pose = PoseOf(level.Location.Cards[i], layout);
            if (IsOnBoard(pose)) continue;
            Refuse("{} {} off screen, at {:.0f} {:.0f}", level.Cards[i].Origin,
                   layout == 0 ? "lies" : "moves", pose.Centre.X, pose.Centre.Y);
        }
    }
}

void CheckGoals(const LevelSource& level) {
    for (const LoadedObjectiveData2& goal : level.Entry.Objectives) {
        const int most = MostToCollect(level, goal);
        // The second test catches an "all" goal that found nothing: its Count became 0, which is
        // not more than 0.
        if (goal.Count > most || most == 0) {
            Refuse("the goal of {} {} cannot be met: there are {} to be had", goal.Count, ToString(goal.Type),
                   most);
        }
    }
}

// What releases a reward; some rewards act on it, and so need a certain kind.
enum class Releaser { Other, Key, Countdown, BombOrWater };

// Rewards that act on their releaser are accepted from the matching kind only, three are refused
// from any, and the rest pass.
void CheckReward(const GameRewardData& reward, Releaser releaser) {
    const auto onlyFrom = [&](Releaser needed, std::string_view name) {
        if (releaser != needed) Refuse("only {} can play the reward {}", name, ToString(reward.Type));
    };
    switch (reward.Type) {
        case GameRewardType::NoReward:
        case GameRewardType::ShowCards:
        case GameRewardType::AdditionalScore:
            Refuse("a level cannot play the reward {}", ToString(reward.Type));
        case GameRewardType::UnblockCards: return onlyFrom(Releaser::Key, "a key or scissors");
        case GameRewardType::SwapCard: return onlyFrom(Releaser::Countdown, "a count-down");
        case GameRewardType::RemoveCard: return onlyFrom(Releaser::BombOrWater, "a bomb or water");
        default: return;
    }
}

Releaser ReleaserOf(CardFeatureType type) {
    switch (type) {
        case CardFeatureType::Unblocker: return Releaser::Key;
        case CardFeatureType::CountdownTimed: return Releaser::Countdown;
        // Bombs and water share the type Counter and differ only in skin, so they count as one
        // kind here.
        case CardFeatureType::Counter: return Releaser::BombOrWater;
        default: return Releaser::Other;
    }
}

void CheckRewards(const LevelSource& level) {
    for (const GameEventData& event : level.Location.Events) {
        // An event with a timer acts as a count-down, so it may play SwapCard where a direct event
        // may not.
        CheckReward(*event.GameReward,
                    event.Type == GameEventType::OnCardTimer ? Releaser::Countdown : Releaser::Other);
        if (event.Trigger->Type == TriggerType::Combo && level.Entry.Id < kFirstLevelWithCombos) {
            Refuse("a combo event never fires before level {}", kFirstLevelWithCombos);
        }
    }
    for (const CardSource& source : level.Cards) {
        for (const LoadedFeatureData2& feature : source.Card.Features) {
            if (feature.Reward)
                Within(source.Origin, [&] { CheckReward(*feature.Reward, ReleaserOf(feature.Type)); });
        }
    }
}

void CheckCounters(const LevelSource& level) {
    const auto counts = [](const LoadedFeatureData2& feature) {
        return feature.Type == CardFeatureType::Counter ||
               feature.Type == CardFeatureType::MovingCountingBlocker ||
               feature.Type == CardFeatureType::MovingCard;
    };
    const auto isWater = [](const LoadedFeatureData2& feature) {
        return feature.Type == CardFeatureType::Counter && feature.Skin == kWaterSkin;
    };
    bool isCounted = false;
    for (const GameEventData& event : level.Location.Events) {
        if (event.GameReward->Type != GameRewardType::IncreaseCounter) continue;
        // Only direct events satisfy the need for a counter; one that puts a timer on a card does
        // not.
        isCounted |= event.Type == GameEventType::Direct;
        // Water rises by one whatever the step, but an undo lowers it by the step.
        if (event.GameReward->Value != 1 && CountFeatures(level, isWater) > 0)
            Refuse("water needs a counter step of 1");
    }
    if (!isCounted && CountFeatures(level, counts) > 0) {
        Refuse(
            "bombs, water, frogs and moving cards need a counter event, such as \"event every-move 1 "
            "IncreaseCounter\"");
    }
}

void CheckKeys(const LevelSource& level) {
    Clearing clearing(level.Location);
    const LoadedCardData2* stuck = clearing.Stuck();
    if (!stuck) return;
    // Stuck returns a card that only a blocker can hold, and the dereference depends on that.
    // Blockers have two skins in the feature table, so one that is not roses is locks.
    const bool hasRoses = clearing.BlockerOf(*stuck)->Skin == kRoseSkin;
    Refuse("{} has more {} within reach", level.Cards[stuck->Id - 1].Origin,
           hasRoses ? "roses than there are scissors" : "locks than there are keys");
}

}  // namespace

int MostToCollect(const LevelSource& level, const LoadedObjectiveData2& goal) {
    const int cards = static_cast<int>(level.Cards.size());
    switch (goal.Type) {
        case ObjectiveType::Butterflies:
            return CountFeatures(
                level, [](const auto& feature) { return feature.Type == CardFeatureType::Butterfly; });
        case ObjectiveType::Combos:
            // A combo of length 5 can end on any card from the fifth on, so 20 cards allow 20 - 5
            // + 1 = 16. With 3 cards the sum is -1, which is raised to 0.
            return level.Entry.Id < kFirstLevelWithCombos ? 0 : std::max(0, cards - goal.Value + 1);
        default: return cards;
    }
}

void CheckLevel(const LevelSource& level) {
    // CheckBasics goes first, so that the later checks can count on a level with cards, a deck and
    // star scores.
    for (const auto check : {CheckBasics, CheckOnScreen, CheckGoals, CheckRewards, CheckCounters, CheckKeys})
        check(level);
}

}  // namespace VEY::Brackwell::Compiler
