/*
 * Builds a random board for each seed, gives its cards up to two random features, adds events that
 * set them off, and then taps at random. `Describe` turns a card and its features into a line of
 * text, and checks on the way that each feature it lists still belongs to that card.
 */
#include "game/features/MixedBoards.h"

#include "features/cards/counters/FeatureWater.h"
#include "features/cards/visitors/FeatureCountDown.h"
#include "features/cards/visitors/FeatureFirefly.h"

namespace VEY::Brackwell {

using namespace Features;

TestLevel MixedBoards::MixedBoard() {
    // Only even seeds allow moving cards; odd ones never ask for them.
    const bool moves = GetParam() % 2 == 0;
    TestLevel level = RandomBoard(moves ? 2 : 1);
    level.AddGoal(ObjectiveType::Butterflies, 30);
    for (LoadedCardData2& card : level.record.Cards) {
        // Moving comes first or not at all: a card can have only one path.
        for (int i = 0, count = Between(0, 2); i < count; ++i)
            card.Features.push_back(RandomFeature(moves && i == 0));
    }
    // This makes sure of one moving card even if the draws above gave none. It replaces what the
    // card had, so the card keeps a single path.
    if (moves) level.record.Cards.back().Features = {Moving(0, 20)};

    level.AddEvent(TriggerType::CardsEvery, Between(1, 2), GameRewardType::IncreaseCounter, Between(1, 2));
    level.AddEvent(TriggerType::Combo, 2, GameRewardType::IncreaseCounter);
    level.AddEvent(TriggerType::CardsLayoutEvery, 5, GameRewardType::Scissors);
    level.AddEvent(TriggerType::CardsEvery, 7, GameRewardType::IncreaseCardRank, Between(0, 2));
    // A time of 0 is included, which gives a count-down that has run out from the start.
    level.record.Events.push_back({GameEventType::OnCardTimer, Between(0, 6),
                                   EventTriggerData{TriggerType::CardsEvery, 3},
                                   GameRewardData{GameRewardType::AddMoves, 1}});
    return level;
}

Feature MixedBoards::RandomFeature(bool mayMove) {
    // The whole list is built on each call, so draws are spent on the kinds that are not picked
    // too. A new entry therefore changes the boards that the seeds give.
    const Feature kinds[] = {
        Locks(Between(1, 2)),
        Roses(Between(1, 2)),
        Key(Between(1, 2)),
        Key(),
        Scissors(Between(1, 2)),
        Leaves(RandomReward()),
        Magnet(),
        RankChanger(Between(-1, 2)),
        Bomb(Between(1, 9)),
        Bomb(Between(1, 6), RandomReward()),
        Water(Between(-1, 4)),
        Frog(Between(0, 6)),
        StillCountDown(RandomReward()),
        ButterflyAt(Between(0, 7)),
        mayMove ? Moving(static_cast<std::uint8_t>(Between(0, 2)), Between(-30, 30)) : Fireflies()};
    return random.Pick(kinds);
}

Reward MixedBoards::RandomReward() {
    using enum GameRewardType;
    constexpr GameRewardType kUndoable[] = {AddMoves, IncreaseCounter, IncreaseCardRank,
                                            GameRewardType::Scissors};
    // The upper bound is exclusive, as `Between` shows by adding 1, so this draws 0 or 1 and 0
    // means no reward.
    if (random.Range(0, 2) == 0) return {};
    return GameRewardData{random.Pick(kUndoable), 1};
}

std::string MixedBoards::Describe(const CardScript& card) const {
    std::string line = RandomPlay::Describe(card);
    for (const Ref<FeatureScript>& feature : card.features) {
        const Object& object = feature->Self();
        if (object.Get<FeatureFirefly>() || object.Get<FeatureCountDown>())
            continue;  // No undo brings them back
        const Ref<FeatureWater> water = object.Get<FeatureWater>();
        line += fmt::format(", {} {}", object.name, water ? water->fillAmount : feature->AmountActive);
        EXPECT_EQ(feature->ParentCard.Get(), &card);
        // The slash matters: without it, a feature under Card_10 would pass as one of Card_1.
        EXPECT_TRUE(object.Path().starts_with(card.Self().Path() + "/")) << object.Path();
    }
    const auto hidesMiddle = [](const auto& feature) { return feature->IsMiddlePictureFeature(); };
    // A frog that waits for the stork is off the list, but still on the card.
    if (std::ranges::none_of(card.Self().GetInBranch<FeatureScript>(), hidesMiddle)) {
        // This holds in one direction only: a card that does have such a feature is not checked
        // for a hidden middle.
        EXPECT_TRUE(card.MiddleImage->IsActiveSelf()) << line;
    }
    return line;
}

TEST_P(MixedBoards, UndoExactlyAndNeverLeaveInputLocked) {
    StartLevel(MixedBoard());
    TapAtRandom(200);
    // Without a single undo, the run would have proved nothing about undoing.
    EXPECT_GT(Play().UndosUsed, 0);
}

// The end is exclusive, so the seeds are 1 to 12, six of each parity.
INSTANTIATE_TEST_SUITE_P(Seeds, MixedBoards, testing::Range(1, 13));

}  // namespace VEY::Brackwell
