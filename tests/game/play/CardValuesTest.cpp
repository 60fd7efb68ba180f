/*
 * Checks that card values run in a ring of 13 ranks, and that the deck hands them out from packs
 * of 52 and opens a further pack when it runs low or a filter asks for it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/World.h"
#include "play/cards/DeckValues.h"
#include "support/Folders.h"

namespace VEY::Brackwell {
namespace {

TEST(CardValue, FollowsItsNeighboursRoundTheCornerAndAnyJoker) {
    const std::pair<int, std::set<int>> neighbours[] = {{0, {12, 1}}, {6, {5, 7}}, {12, {11, 0}}};
    for (const auto& [dock, expected] : neighbours) {
        for (int rank = 0; rank < CardValue::kRanks; ++rank) {
            EXPECT_EQ((CardValue{1, rank}.Follows({2, dock})), expected.contains(rank))
                << rank << " on " << dock;
        }
        EXPECT_TRUE(CardValue::Joker().Follows({0, dock}));
        EXPECT_TRUE((CardValue{0, dock}.Follows(CardValue::Joker())));
    }
}

TEST(CardValue, ChangesSuitWhenItsRankWraps) {
    EXPECT_EQ((CardValue{0, 12}.Raised(1)), (CardValue{3, 0}));
    EXPECT_EQ((CardValue{3, 0}.Raised(-1)), (CardValue{0, 12}));
    EXPECT_EQ((CardValue{2, 5}.Raised(7)), (CardValue{2, 12}));
    // 5 + 30 = 35 is two full rounds of 13 and rank 9, so the suit changes twice, from 2 to 0.
    EXPECT_EQ((CardValue{2, 5}.Raised(30)), (CardValue{0, 9}));
}

TEST(DeckValues, DealsAPackWithoutRepeatsAndRefillsAtFive) {
    const World world(kAssetFolder, 1);
    Random random(7);
    DeckValues values;
    std::set<int> seen;
    for (int i = 0; i < 47; ++i) seen.insert(values.Take({}, random)->DeckCode());
    EXPECT_EQ(seen.size(), 47u);
    EXPECT_EQ(values.Codes().size(), 5u);
    // The 48th take finds five values left, adds a pack to them and removes one: 5 + 52 - 1 = 56.
    values.Take({}, random);
    EXPECT_EQ(values.Codes().size(), 56u);
}

TEST(DeckValues, OpensAnotherPackForAFilterAndGivesUpOnAnImpossibleOne) {
    const World world(kAssetFolder, 1);
    Random random(7);
    DeckValues values;
    LoadedCardData2 record;
    record.RanksList = {4};
    record.SuitsList = {2};
    // A pack holds this value once, so the second and third takes each need a new pack.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(values.Take(record, random), (CardValue{2, 4}));
    record.RanksList.clear();
    EXPECT_EQ(values.Take(record, random), std::nullopt);
}

}  // namespace
}  // namespace VEY::Brackwell
