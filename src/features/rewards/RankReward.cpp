/*
 * Raises card ranks by a reward's value, choosing the cards by what released it. A parent with a
 * rank changer raises the free cards and throws an icon at each; a parent that is a card raises
 * itself; any other parent, or none, raises the whole board. The rank goes up at the call, before
 * its icon takes off, and the landing then refreshes the card's picture.
 */
#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "features/cards/counters/FeatureWater.h"
#include "features/cards/pictures/FeatureRankChanger.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"

namespace VEY::Brackwell {
namespace {

// Longer throws take longer, but less than in proportion: a distance of 2.5 gives (15 + 25) *
// 0.005 = 0.2 s, and 10 gives (30 + 100) * 0.005 = 0.65 s.
float FlightSeconds(Vec2 from, Vec2 to) {
    const float length = 100 * (to - from).Length();
    return (std::sqrt(0.9f * length) + 0.1f * length) * 0.005f;
}

void LandIcon(Object& icon, CardScript& card) {
    constexpr float kSinkSeconds = 0.4f;

    AudioManager::PlayEffect(Sounds_Card_Pop2, 1.2f);
    card.RefreshCardSprite();
    card.AnimatorSetTrigger("RankChanger");
    FeatureEffects::Burst(Template::Named("features/effects/Sparkles"), icon.Position());

    const Tweener sink = FeatureEffects::Animate(icon);
    sink.MoveY(icon.Position().y - 0.2f, kSinkSeconds).Eased(Ease::OutCubic);
    sink.Scale(1.5f, kSinkSeconds).Eased(Ease::OutCubic);
    sink.Fade(0, kSinkSeconds).Eased(Ease::OutCubic);
    icon.DestroyAfter(kSinkSeconds);
}

/// The card shows its new value when the icon arrives.
void ThrowIcon(Vec2 from, Ref<CardScript> card) {
    constexpr float kArcHeight = 0.7f;
    constexpr float kRisingShare = 0.4f;

    Object& icon = FeatureEffects::Spawn(Template::Named("features/effects/RankIcon"), from);
    const Vec2 to = card->Self().Position();
    const float seconds = FlightSeconds(from, to);
    const Tweener flight = FeatureEffects::Animate(icon);
    // The two legs of y add up to the time of x, so the icon arrives on both axes together: of
    // 0.65 s, 0.26 go up and 0.39 down.
    Sequence()
        .Then(flight.MoveY(to.y + kArcHeight, kRisingShare * seconds).Eased(Ease::OutQuad))
        .Then(flight.MoveY(to.y, (1 - kRisingShare) * seconds).Eased(Ease::InQuad));
    flight.MoveX(to.x, seconds).Eased(Ease::OutQuad).OnComplete([&icon, card] { LandIcon(icon, *card); });
}

void RaiseFreeCards(int amount, bool addUndo, Vec2 from) {
    for (const Ref<CardScript>& card : PlayScript::Inst->cards) {
        if (card->IsCardPlayBlocked() || card->HasFrontalFeature(false) || card->Value().IsJoker()) continue;
        card->IncreaseRank(amount, false, "", addUndo);
        ThrowIcon(from, card);
    }
}

void Raise(CardScript& card, int amount, bool addUndo) {
    const bool underWater = !card.GetFeatures<FeatureWater>(true).empty();
    card.IncreaseRank(amount, !underWater, underWater ? "Spin" : "", addUndo);
}

}  // namespace

void GameRewardScript::PlayIncreaseCardRank(const GameRewardData& gameRewardData, bool addUndo,
                                            Ref<Object> Parent) {
    const int amount = gameRewardData.Value;
    // Asked before the card test, so a parent with both components takes this way.
    if (Parent && Parent->Get<FeatureRankChanger>())
        return RaiseFreeCards(amount, addUndo, Parent->Position());
    if (Parent && Parent->Get<CardScript>()) return Raise(Parent->Require<CardScript>(), amount, addUndo);
    // Nothing is filtered here: jokers and blocked cards reach IncreaseRank too.
    for (const Ref<CardScript>& card : PlayScript::Inst->cards) Raise(*card, amount, addUndo);
}

}  // namespace VEY::Brackwell
