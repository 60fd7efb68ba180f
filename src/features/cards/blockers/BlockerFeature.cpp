/*
 * Keeps a blocker's count, its pieces and the card's facing in step. TakePieces lowers the count
 * at once and starts a routine, which after the delay lets the subclass shed its pieces and only
 * then refreshes the facing. Setup, enabling and undo end in ShowAtRest, which drops any running
 * routine and shows the count as it stands.
 */
#include "features/cards/blockers/BlockerFeature.h"

#include "play/CardScript.h"

namespace VEY::Brackwell {

void BlockerFeature::Setup() {
    FeatureScript::Setup();
    AmountActive = LoadedFeatureData.Value;
    // Hidden until the card has landed and HandleCardEndedFlying fades it in.
    ShowRenderer(*Graphics, false);
    ShowAtRest();
}

// An undo has brought the card back, which may have left while its pieces were falling.
void BlockerFeature::OnEnable() {
    if (ParentCard) ShowAtRest();
}

void BlockerFeature::ShowAtRest() {
    StopAllRoutines();
    // A stopped UnlockAnimate no longer gets to clear this, and the card would stay blocked.
    currentlyUnlocking = false;
    RefreshBlockedActiveLocks();
    SetInView(IsActive());
}

void BlockerFeature::RefreshBlockedActiveLocks() {
    for (int i = 0; i < std::ssize(pieces_); ++i) pieces_[i]->SetActive(i < AmountActive);
}

void BlockerFeature::TakePieces(int amount, float animateDelay, bool addUndo) {
    if (amount <= 0) return;
    if (addUndo) RecordUndo(&AmountActive, [this, before = AmountActive] { UndoUnlockLocks(before); });
    // Taking more than there are, as a booster does, frees the card at once.
    if (amount == AmountActive) currentlyUnlocking = true;
    // Taking 5 of 3 leaves 0, not -2.
    AmountActive = std::max(AmountActive - amount, 0);
    Run(UnlockAnimate(animateDelay));
}

Routine BlockerFeature::UnlockAnimate(float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await ShedPieces();

    if (!IsActive()) OnFeatureDeactivated();
    // Cleared before the refresh, since IsBlockingCardToggleFace() answers true as long as it is
    // set.
    currentlyUnlocking = false;
    ParentCard->RefreshCardFacing(true, true, true);
}

Ref<Object> BlockerFeature::NextPieceToShed() const {
    // With three shown and one left this gives index 2, then 1, then none. The caller must hide
    // each piece it gets, or it gets the same one again.
    for (auto i = std::ssize(pieces_) - 1; i >= std::max(AmountActive, 0); --i) {
        if (pieces_[i]->IsActiveSelf()) return pieces_[i];
    }
    return {};
}

void BlockerFeature::UndoUnlockLocks(int activeBefore) {
    AmountActive = activeBefore;
    ShowAtRest();
    ParentCard->RefreshCardFacing(false, HidesFaceOnUndo(), false);
}

}  // namespace VEY::Brackwell
