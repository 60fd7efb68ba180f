/*
 * Decides whether a card may be played and carries out its share of the move. Covers are kept on
 * both sides as card ids per layout: `overlapping` names the cards beneath this one,
 * `overlappedBy` those on top of it. `OnCardPlayed` first lets the features refuse, then takes
 * this card's id off the cards beneath, refreshes those not yet shown, counts the goal and, if
 * asked, records a step that reverses the covers and the count. Actions queued for the landing
 * wait until `OnCardArrivedToDockDest` runs them.
 */
#include "app/GameControllerScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"

// A card's part in a move: the move rule, its features and its covers.
namespace VEY::Brackwell {
namespace {

constexpr float kSecondsBetweenTurns = 0.2f;

void CountForCardsGoal(int amount) {
    if (const auto goal = PlayUIScript::Inst->GetObjective(ObjectiveType::Cards))
        goal->AddToCollected(amount, true);
}

}  // namespace

bool CardScript::IsPlayable(bool ignoreOverlaps, bool ignoreFeatures, bool ignoreDockDest) const {
    if (!ignoreOverlaps && IsCardOverlapped()) return false;
    if (!ignoreFeatures && IsHeldByFeature(nullptr)) return false;
    const PlayScript& play = *PlayScript::Inst;
    // An active magnet lifts the value rule, so the dock card is not compared.
    return ignoreDockDest || play.IsMagnetActive() || value_.Follows(play.DockDestCard->Value());
}

bool CardScript::IsCardPlayBlocked(const FeatureScript* ignoredFeature, bool previousLayout) const {
    const PlayScript& play = *PlayScript::Inst;
    return IsCoveredIn(previousLayout ? play.GetPreviousLayout() : play.CurrLayoutId) ||
           IsHeldByFeature(ignoredFeature);
}

bool CardScript::IsCardOverlapped() const {
    return IsCoveredIn(PlayScript::Inst->CurrLayoutId);
}

bool CardScript::IsCoveredIn(int layout) const {
    // An index outside the list counts as uncovered. `GetPreviousLayout` yields -1 while there are
    // no layouts.
    return layout >= 0 && layout < std::ssize(overlappedBy) && !overlappedBy[layout].empty();
}

bool CardScript::IsHeldByFeature(const FeatureScript* ignoredFeature) const {
    return std::ranges::any_of(features, [=](const Ref<FeatureScript>& feature) {
        // Empty references are skipped first, so a null `ignoredFeature` leaves no feature out.
        return feature && feature.Get() != ignoredFeature && feature->IsBlockingCardPlay();
    });
}

Ref<FeatureScript> CardScript::AddFeature(const LoadedFeatureData2& record) {
    const Template prefab = GameControllerScript::GetFeaturePrefab(record.Type, record.Skin);
    if (!prefab) return {};
    Object& parent = FeatureScript::FeatureParentIsGraphics(record.Type) ? *Graphics : Self();
    FeatureScript& feature = AttachFeature(prefab, parent, record);
    // `Setup` comes after `AttachFeature`, which has filled in the record and the parent card by
    // then.
    feature.Setup();
    return feature;
}

FeatureScript& CardScript::AttachFeature(Template prefab, Object& parent, const LoadedFeatureData2& record) {
    auto& feature = prefab.Instantiate<FeatureScript>(parent);
    feature.LoadedFeatureData = record;
    feature.ParentCard = *this;
    features.emplace_back(feature);
    return feature;
}

void CardScript::SortFeature(FeatureScript& feature) const {
    feature.OnCardOrderLayerChanged(MainRenderer->Layer(), MainRenderer->Order());
}

CardScript::Features CardScript::GetFeatures(CardFeatureType type, bool onlyActive) const {
    Features found = GetFeatures<FeatureScript>(onlyActive);
    std::erase_if(found, [=](const auto& feature) { return feature->LoadedFeatureData.Type != type; });
    return found;
}

Ref<FeatureScript> CardScript::GetFeature(CardFeatureType type, bool onlyActive) const {
    const Features found = GetFeatures(type, onlyActive);
    return found.empty() ? nullptr : found.front();
}

bool CardScript::HasFrontalFeature(bool includeMovingCard) const {
    return std::ranges::any_of(GetActiveFeatures(), [=](const Ref<FeatureScript>& feature) {
        const CardFeatureType type = feature->LoadedFeatureData.Type;
        return includeMovingCard || (type != CardFeatureType::Butterfly && type != CardFeatureType::Firefly);
    });
}

void CardScript::OnCardEndedFlying() {
    FlyiingIn = false;
    TellFeatures(&FeatureScript::HandleCardEndedFlying);
}

void CardScript::FinishDealFlight() {
    if (FlyiingIn) CompleteTweens(Self());
}

bool CardScript::OnCardPlayed(bool addUndoStep) {
    FinishDealFlight();
    if (!FeaturesAllowPlay(addUndoStep)) return false;

    std::vector<LiftedCover> lifted;
    // Every layout is cleared, not just the current one, or the cards beneath would still count as
    // covered after a change of layout.
    for (int layout = 0; layout < std::ssize(overlapping); ++layout) UncoverCardsBeneath(layout, lifted);
    CountForCardsGoal(1);
    if (addUndoStep) PlayScript::Inst->AddUndoStep(OnCardPlayedUndo(std::move(lifted)));
    return true;
}

bool CardScript::FeaturesAllowPlay(bool addUndoStep) {
    // If a feature's answer leads back to playing this same card, the inner call is refused here,
    // which stops endless recursion.
    if (std::exchange(askingFeatures_, true)) return false;
    // Walks a copy, so a handler can change `features` meanwhile. The first refusal ends the walk,
    // and the features after it are not asked.
    const bool allowed = std::ranges::all_of(Features(features), [=](const Ref<FeatureScript>& feature) {
        return !feature || feature->HandleCardPlayed(addUndoStep);
    });
    askingFeatures_ = false;
    return allowed;
}

void CardScript::UncoverCardsBeneath(int layout, std::vector<LiftedCover>& lifted) {
    const PlayScript& play = *PlayScript::Inst;
    float delay = 0;
    for (const int id : overlapping[layout]) {
        const Ref<CardScript> card = play.GetCardById(id);
        if (!card) {
            Api::LogWarning(
                "OnCardPlayed() overlappedCard id: {} was not found. CardsByIdDictionary.Count: {}, "
                "cards.Count: {}",
                id, play.CardsByIdDictionary.size(), play.cards.size());
            continue;
        }
        card->RemoveOverlap(layout, Id);
        lifted.push_back({card, layout});
        if (card->isShown) continue;

        // A hidden card runs no routine, so it turns at once.
        if (card->Self().IsActive()) {
            card->Run(card->RefreshCardFacingCourutine(true, false, true, delay));
        } else {
            card->RefreshCardFacing(false, false, false);
        }
        // Cards turn one after another: three hidden cards that become free start at 0, 0.2 and
        // 0.4 seconds. One that stays covered adds no wait, so if that is the second, the third
        // starts at 0.2 as well.
        if (!card->IsCoveredIn(layout)) delay += kSecondsBetweenTurns;
    }
}

void CardScript::RemoveOverlap(int layout, int cardId) {
    std::vector<int>& covers = overlappedBy.at(layout);
    if (const auto found = std::ranges::find(covers, cardId); found != covers.end()) covers.erase(found);
    // Features are told only when no cover is left, and only in the layout in play; lifting one of
    // two covers tells them nothing.
    if (covers.empty() && layout == PlayScript::Inst->CurrLayoutId)
        TellFeatures(&FeatureScript::OnCardUnblocked);
}

// The cards are remembered, not looked up: a bomb may take one off the board later in the same move, and it
// is only put back after this step has run.
UndoStep CardScript::OnCardPlayedUndo(std::vector<LiftedCover> lifted) {
    return [id = Id, lifted = std::move(lifted)] {
        Api::Log("OnCardPlayedUndo() ");
        for (const auto& [card, layout] : lifted) {
            card->overlappedBy.at(layout).push_back(id);
            card->RefreshCardFacing(false, false, false);
            card->TellFeatures(&FeatureScript::OnCardReBlocked);
        }
        // Takes back the one card that `OnCardPlayed` counted.
        CountForCardsGoal(-1);
    };
}

void CardScript::AddOnCardArrivedToDockDestAction(OnArrivedToDeckAction action) {
    onArrivedToDeckActions_.push_back(std::move(action));
}

void CardScript::OnCardArrivedToDockDest() {
    // An action may queue another, which belongs to this landing too.
    while (!onArrivedToDeckActions_.empty()) {
        // The queue is emptied before its actions run, so one that adds to it does not disturb the
        // loop. If the first of two actions queues a third, the third runs in the next round,
        // after the second.
        for (const auto& action : std::exchange(onArrivedToDeckActions_, {})) Log::Guard(action);
    }
}

}  // namespace VEY::Brackwell
