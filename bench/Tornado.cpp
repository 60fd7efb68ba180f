/*
 * Weighs the game's own work against its drawing while tornado rewards play over a full board. The
 * level is built first, giving each card one feature, then started and left to settle until it
 * accepts moves, so its opening stays out of the measured frames. The ratio counts only if enough
 * cards have become inactive by the end.
 */
#include "Comparison.h"
#include "LevelRun.h"
#include "features/rewards/GameRewardScript.h"
#include "play/PlayScript.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;

/// Enough for the tornadoes to work through most of the six rows.
constexpr int kFrames = 1000;
constexpr int kFramesPerTornado = 250;
/// A moving card needs a second place on the board.
constexpr int kLayouts = 2;

TestLevel BoardFullOfFeatures() {
    using enum CardFeatureType;
    const GameRewardData unlock{GameRewardType::UnblockCards, 1};
    const GameRewardData raise{GameRewardType::IncreaseCardRank, 1};
    const LoadedFeatureData2 kinds[] = {{Unblocker, 0, 0, unlock},
                                        {Butterfly, 7, 0, {}},
                                        {Counter, 9, 1, raise},
                                        {XClick, 0, 0, {}},
                                        {Changeling, 0, 0, {}},
                                        {Counter, 1, 0, raise},
                                        {Blocked, 2, 2, {}},
                                        {Changer, 0, 0, raise},
                                        {Unblocker, 0, 1, unlock},
                                        {Blocked, 1, 1, {}},
                                        {MovingCountingBlocker, 3, 0, {}},
                                        {CountdownTimed, 5, 0, raise},
                                        {Firefly, 0, 0, {}},
                                        {MovingCard, 20, 0, {}}};
    TestLevel level = LevelRun::FullBoard();
    for (LoadedCardData2& card : level.record.Cards) {
        // Replaces the card's whole feature list. The id modulo the 14 kinds spreads them over the
        // board: card 16 gets kinds[2], the Counter with 9.
        card.Features = {kinds[card.Id % std::size(kinds)]};
        // A card with one overlap list gets a copy of it as its second layout; a card with none
        // gets two empty lists.
        const List<std::int16_t> beneath =
            card.OverlapList.empty() ? List<std::int16_t>{} : card.OverlapList[0];
        card.OverlapList.resize(kLayouts, beneath);
    }
    level.AddEvent(TriggerType::CardsEvery, 1, GameRewardType::IncreaseCounter);
    return level;
}

double OwnWorkOverDrawing() {
    LevelRun run(BoardFullOfFeatures());
    run.Start();
    run.Game().WaitUntil([] { return PlayScript::Inst->AcceptsMoves(); });
    const double ratio = run.OwnWorkOverDrawing(kFrames, [](int frame) {
        // Four tornadoes over the 1000 frames.
        if (frame % kFramesPerTornado == 0)
            GameRewardScript::PlayReward({GameRewardType::Tornado}, false, {});
    });
    // Without this, a board that the tornadoes hardly touched would give a good ratio without
    // having measured their work.
    if (PlayScript::Inst->inactiveCards.size() < 15)
        throw std::runtime_error("the tornadoes took too few cards");
    return ratio;
}

const Registration kTornado{
    {"tornado: over 60 cards with features, own work over drawing, 99th percentile", AtMost(0.1),
     OwnWorkOverDrawing},
};

}  // namespace
}  // namespace VEY::Bench
