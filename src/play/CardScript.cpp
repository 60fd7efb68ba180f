/*
 * Keeps a card's suit and rank, and decides which side it shows and when the picture changes. A
 * new value goes into value_ first, and the sprite is redrawn at once or, in an animation, when
 * the card stands on edge. RefreshCardFacing works out the side from overlaps and features, and
 * ToggleFace carries it out and tells the features. ResetCard clears what one use has left behind,
 * so that the card can be used again.
 */
#include "play/CardScript.h"

#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "features/rewards/BoostScript.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/level/CardOrders.h"
#include "progress/Api.h"

// The card's value and the side that it shows. Its part in a move is in cards/CardRules.cpp.
namespace VEY::Brackwell {
namespace {

/// When the card stands on edge, in the clips "toggleFace" and "Spin".
constexpr float kHalfFlipSeconds = 0.175f;
constexpr int kOrdersPerCard = 20;
constexpr int kFirstRestingOrder = 10;

CardValue AnyOtherRankThan(int rank) {
    Random& random = Random::ForRules();
    // An offset from 1 to kRanks - 1, taken modulo kRanks, cannot land on the old rank. This
    // relies on Range leaving out its upper bound, since an offset of kRanks would lead back to
    // it. The suit is drawn afresh and may stay the same.
    const int other = (rank + random.Range(1, CardValue::kRanks)) % CardValue::kRanks;
    return {random.Range(0, CardValue::kSuits), other};
}

}  // namespace

REGISTER_COMPONENT(CardScript);

// The copy hangs under the level with its hit box off, for show only. Whoever asks for it also has
// to see to its removal, as PlayScrappedAnimation does.
CardScript& CardScript::CreateCopy(CardValue value, Vec2 position, int uiOrder) {
    auto& copy = Prefab().Instantiate<CardScript>(PlayScript::Inst->Level().Self());
    copy.hitBox->enabled = false;
    copy.Self().SetPosition(position);
    copy.ChangeValue(value.suit, value.rank);
    copy.SetOrderLayer(SortingLayer::UILayer, uiOrder);
    return copy;
}

void CardScript::PlayScrappedAnimation(int scrapedSuit, int scrapedRank) {
    constexpr Vec2 kThrow{3.2f, 2.6f};
    constexpr float kFlightSeconds = 1.1f;
    constexpr float kSpinDegrees = -560;

    AudioManager::PlayEffect(Sounds_Card_Remove, 0.216f);
    const Vec2 start = PlayScript::Inst->DockDestCard->Self().Position();
    CardScript& copy = CreateCopy({scrapedSuit, scrapedRank}, start, CardOrders::kScrappedCard);
    copy.Self().SetRotation(PlayScript::Inst->dockDeck->Rotation());
    copy.ToggleFace(true, false, false);
    copy.FadeOutCard(0.9f, Ease::OutCubic, 0.2f);
    copy.Animate().Move(start + kThrow, kFlightSeconds).Eased(Ease::Linear);
    copy.Animate().RotateBy(kSpinDegrees, kFlightSeconds).Eased(Ease::Linear);
    // Gone after 1.6 seconds, half a second after the flight of 1.1 seconds has ended.
    copy.Self().DestroyAfter(kFlightSeconds + 0.5f);
}

void CardScript::ResetCard() {
    // The list is emptied before the features are destroyed, so nothing that runs meanwhile finds
    // a half-destroyed one in it. Entries that are already gone are skipped.
    for (const Ref<FeatureScript>& feature : std::exchange(features, {})) {
        if (feature) feature->Self().Destroy();
    }
    ResetLook();
    onArrivedToDeckActions_.clear();
    overlapping.clear();
    overlappedBy.clear();
    loadedCardData = {};
    isShown = IsAnimatingToogle = FlyiingIn = askingFeatures_ = false;
    Id = 0;
    value_ = {};
    // PickCardFromDeck makes a card a joker but never turns it back, so a reused card depends on
    // this line.
    cardType = CardType::Card;
    cardPosition = {};
    cardRotation = 0;
}

void CardScript::OnDisable() {
    // Flip clears this only at its end, so a flip that is cut short would leave it set.
    IsAnimatingToogle = false;
}

void CardScript::ChangeValue(int suit, int rank) {
    ChangeValueWithoutSpriteRefresh(suit, rank);
    RefreshCardSprite();
}

// Jokers stay as they are. An amount of 0 does not mean no change: it draws a random card of
// another rank.
void CardScript::IncreaseRank(int amount, bool refreshSprite, std::string_view animationTrigger,
                              bool addUndo) {
    if (value_.IsJoker()) return;
    // Has to come before the change, because the undo step stores the suit and rank of this
    // moment.
    if (addUndo) PlayScript::Inst->AddUndoStepOnce(&value_, UndoChangeCardValue(Suit(), Rank()));

    value_ = amount == 0 ? AnyOtherRankThan(Rank()) : value_.Raised(amount);
    if (refreshSprite) RefreshCardSprite();
    if (animationTrigger.empty()) return;

    // While "PlayMissed" is set the trigger is held back, but the delayed redraw below still
    // happens.
    if (!animator->GetBool("PlayMissed")) AnimatorSetTrigger(animationTrigger);
    After(kHalfFlipSeconds, [this] { RefreshCardSprite(); });
}

UndoStep CardScript::UndoChangeCardValue(int oldSuit, int oldRank) {
    return [card = Ref(*this), oldSuit, oldRank] { card->ChangeValue(oldSuit, oldRank); };
}

void CardScript::PickCardFromDeck() {
    if (loadedCardData.Type == kJokerCardType) {
        const ByteArray& suits = loadedCardData.SuitsList;
        cardType = CardType::Joker;
        ChangeValue(suits.empty() ? CardValue::Joker().suit : suits.front(), CardValue::kJokerRank);
    } else if (const auto value = LevelLoader::Inst->CardsInDeck.Take(loadedCardData, Random::ForRules())) {
        ChangeValue(value->suit, value->rank);
    } else {
        // The card keeps the value it had.
        Api::LogError("CardScript: PickCardFromDeck(): Layout is impossible to generate.");
    }
}

// Changes the picture but not value_, so the next RefreshCardSprite draws the real value again. On
// a hidden card the suit and rank have no effect.
void CardScript::SetSpriteOnly(int suit, int rank) {
    if (isShown) {
        DrawFace({suit, rank});
    } else {
        DrawBack();
    }
}

void CardScript::EnhanceNumbers(bool enhance, bool changeSprite) {
    enhancedNumbers = enhance;
    if (changeSprite && !value_.IsJoker()) MorphCornerRank(value_);
}

void CardScript::SetOrderLayer(SortingLayer layer, int order) {
    SortRenderers(layer, order);
    TellFeatures(&FeatureScript::OnCardOrderLayerChanged, layer, order);
}

void CardScript::SetRestingOrder() {
    // Gives each card a band of 20 orders: Id 3 rests at 3 * 20 + 10 = 70 and Id 4 at 90.
    SetOrderLayer(SortingLayer::Default, Id * kOrdersPerCard + kFirstRestingOrder);
}

void CardScript::ToggleFace(bool showFace, bool animate, bool playSound) {
    if (isShown == showFace) return;
    // Features hear of the turn before isShown changes, so during the call the card still reports
    // its old side.
    TellFeatures(&FeatureScript::OnCardToggle, showFace, animate);
    if (playSound) AudioManager::PlayEffect(Sounds_Card_Flip, 1.2f);
    isShown = showFace;

    // A card that is not active skips the animation and is redrawn at once. In both cases isShown
    // already holds the new side, even while the old one is still drawn.
    if (animate && Self().IsActive()) {
        Run(Flip());
    } else {
        RefreshCardSprite();
    }

    // Only a card that turns face up during play can matter to the booster that shows cards.
    if (!isShown || PlayScript::Inst->LoadingLevel) return;
    if (const auto booster = BoostScript::GetBoost(GameRewardType::ShowCards))
        booster->RefreshDisabled(false, false);
}

Routine CardScript::Flip() {
    IsAnimatingToogle = true;
    AnimatorSetTrigger("toggleFace");
    co_await Seconds(kHalfFlipSeconds);
    RefreshCardSprite();
    IsAnimatingToogle = false;
}

void CardScript::RefreshCardFacing(bool animate, bool allowToHide, bool allowSound) {
    // ShownBool keeps a card up whatever lies on it. Otherwise a face-up card that becomes
    // overlapped turns down only if allowToHide is true, and a hidden one turns up once nothing
    // overlaps or blocks it.
    const bool staysUp = (isShown && !allowToHide) || loadedCardData.ShownBool;
    ToggleFace(staysUp || (!IsToggleFaceBlocked() && !IsCardOverlapped()), animate, allowSound);
}

Routine CardScript::RefreshCardFacingCourutine(bool animate, bool allowToHide, bool allowSound, float delay) {
    co_await Seconds(delay);
    RefreshCardFacing(animate, allowToHide, allowSound);
}

bool CardScript::IsToggleFaceBlocked() const {
    // One blocking feature is enough; references to features that are gone are passed over.
    return std::ranges::any_of(
        features, [](const auto& feature) { return feature && feature->IsBlockingCardToggleFace(); });
}

}  // namespace VEY::Brackwell
