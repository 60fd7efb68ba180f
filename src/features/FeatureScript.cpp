/*
 * Keeps what a card's features have in common: whether they are in view, and how high their canvas
 * is drawn. Configure must bind the children before Setup uses them; Setup then marks the feature
 * active and in view, and playing the card takes it out of view and may release the reward. Both
 * go through SetInView, which settles the card's middle picture by asking all of its features. The
 * fades at the end share the alpha of a part's CanvasGroup.
 */
#include "features/FeatureScript.h"

#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/cards/CardSpriteList.h"

namespace VEY::Brackwell {

bool FeatureScript::FeatureParentIsGraphics(CardFeatureType type) {
    using enum CardFeatureType;
    constexpr std::array kTypes{Unblocker, XClick, Firefly, Counter, MovingCard, Changeling, Changer};
    return std::ranges::find(kTypes, type) != kTypes.end();
}

void FeatureScript::Configure(const Properties& properties) {
    properties.Read("above", ordersAboveCard_);
    canvas_ = Self().Require<Canvas>();
    Graphics = Child("Graphics");
    // May come back null, which is why Setup tests it.
    Cover = Graphics->Find("Cover");
}

void FeatureScript::Setup() {
    if (Cover) Cover->Require<SpriteRenderer>().sprite = CardSpriteList::Current().CardCoverSprite;
    // Kinds with a count of their own set it after this base setup, as BlockerFeature and
    // FeatureBomb do.
    AmountActive = 1;
    OnFeatureActivated();
}

bool FeatureScript::HandleCardPlayed(bool /*addUndoStep*/) {
    // Clears the view only and leaves AmountActive alone, so an override can still ask IsActive()
    // after calling this, as FeatureLeaves does.
    OnFeatureDeactivated();
    if (RewardsCardPlay()) ReleaseReward(Self());
    return true;
}

void FeatureScript::OnCardOrderLayerChanged(SortingLayer layer, int order) {
    canvas_->layer = layer;
    canvas_->order = order + ordersAboveCard_;
}

// Always with undo: the reward player knows when there is none to record.
void FeatureScript::ReleaseReward(Object& releaser) const {
    if (LoadedFeatureData.Reward) GameRewardScript::PlayReward(*LoadedFeatureData.Reward, true, releaser);
}

// Taken off a card that stays: a frog by the stork, or a count-down by an undo.
void FeatureScript::OnDisable() {
    if (inView_ && Self().IsDoomed() && ParentCard && ParentCard->Self().IsActive()) OnFeatureDeactivated();
}

void FeatureScript::SetInView(bool inView) {
    inView_ = inView;
    // This feature's own flag is stored first, so it has a vote too. If it leaves while another
    // middle-picture feature is in view, the picture stays hidden.
    const bool middleIsTaken =
        std::ranges::any_of(ParentCard->features, [](const Ref<FeatureScript>& feature) {
            return feature && feature->inView_ && feature->IsMiddlePictureFeature();
        });
    // A joker has no corner rank; without its picture it could not be told.
    ParentCard->MiddleImage->SetActive(!middleIsTaken || ParentCard->loadedCardData.Type == kJokerCardType);
    ParentCard->EnhanceNumbers(middleIsTaken && CardSpriteList::IsCardSpritesForSmallDevices(), true);
}

void FeatureScript::RecordUndo(const void* value, UndoStep step) {
    // The guard is tested when the step runs, not when it is recorded, because `step` may hold a
    // bare `this`.
    PlayScript::Inst->AddUndoStepOnce(value, [self = Ref(*this), step = std::move(step)] {
        if (self && !self->Self().IsDoomed()) step();
    });
}

void FeatureScript::ShowRenderer(Object& part, bool shown) {
    // A fade still running would overwrite the alpha set next.
    KillTweens(part);
    part.Require<CanvasGroup>().alpha = 1;
    part.SetActive(shown);
}

void FeatureScript::FadeInRenderer(Object& part) {
    // Read before ShowRenderer sets the alpha to 1. A part caught at 0.4 goes on from 0.4, while a
    // hidden one starts from 0.
    const float from = part.IsActiveSelf() ? part.Require<CanvasGroup>().alpha : 0;
    ShowRenderer(part, true);
    if (from >= 1) return;
    part.Require<CanvasGroup>().alpha = from;
    Animate(part).Fade(1, showTweenDuration);
}

void FeatureScript::FadeOutRenderer(Object& part, float seconds) {
    KillTweens(part);
    // Ends hidden but with its alpha back at 1, so that switching the part on again is enough to
    // show it.
    Animate(part).Fade(0, seconds).OnComplete([this, &part] { ShowRenderer(part, false); });
}

}  // namespace VEY::Brackwell
