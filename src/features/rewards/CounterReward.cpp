#include "features/cards/counters/FeatureBomb.h"
#include "features/cards/counters/FeatureFrog.h"
#include "features/cards/counters/FeatureMovingCard.h"
#include "features/cards/counters/FeatureWater.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"

namespace VEY::Brackwell {
namespace {

/// Marks a counter step as under way for as long as it lives.
class CounterStep {
public:
    CounterStep() { IsUnderWay() = true; }
    CounterStep(const CounterStep&) = delete;
    CounterStep& operator=(const CounterStep&) = delete;
    ~CounterStep() { IsUnderWay() = false; }

    static bool& IsUnderWay() { return World::Use<State>().underWay; }

private:
    struct State : Service {
        bool underWay = false;
    };
};

/// In board order. One that was just uncovered sits this step out, which uses up its grace.
template <class Kind>
std::vector<Ref<Kind>> TakePart() {
    std::vector<Ref<Kind>> found;
    for (const Ref<CardScript>& card : PlayScript::Inst->cards) {
        for (const Ref<Kind>& feature : card->GetFeatures<Kind>(false)) {
            if constexpr (requires { feature->IgnoreOneMove; }) {
                if (std::exchange(feature->IgnoreOneMove, false)) continue;
            }
            found.push_back(feature);
        }
    }
    return found;
}

/// A reward earlier in the step may have taken the card away, or sent the stork for the frog.
bool IsStillOnBoard(Ref<FeatureScript> feature) {
    if (!feature || !feature->ParentCard) return false;
    const CardScript& card = *feature->ParentCard;
    return PlayScript::Inst->IsOnBoard(card) && std::ranges::count(card.features, feature) > 0;
}

}  // namespace

void GameRewardScript::PlayIncreaseCounter(const GameRewardData& gameRewardData, bool addUndo) {
    // A bomb with this reward would otherwise set itself off for ever.
    if (CounterStep::IsUnderWay()) return;
    const CounterStep step;
    PlayScript::Inst->ChangeLayout(addUndo);

    // All are listed first, so that a frog that jumps ahead is not met again.
    const auto movingCards = TakePart<FeatureMovingCard>();
    const auto waters = TakePart<FeatureWater>();
    const auto bombs = TakePart<FeatureBomb>();
    const auto frogs = TakePart<FeatureFrog>();

    const auto advance = [&](const auto& features, auto count) {
        for (const auto& feature : features) {
            if (IsStillOnBoard(feature)) std::invoke(count, *feature, gameRewardData.Value, addUndo);
        }
    };
    advance(movingCards, &FeatureMovingCard::IncreaseCounter);
    advance(waters, &FeatureWater::IncreaseCounter);
    advance(bombs, &FeatureBomb::DecreaseCounter);
    advance(frogs, &FeatureFrog::DecreaseCounter);
}

}  // namespace VEY::Brackwell
