#include "features/cards/blockers/BlockerFeature.h"

#include "play/CardScript.h"

namespace VEY::Brackwell {

void BlockerFeature::Setup() {
    FeatureScript::Setup();
    AmountActive = LoadedFeatureData.Value;
    ShowRenderer(*Graphics, false);
    RefreshBlockedActiveLocks();
}

// A card that left the board while its pieces were falling has come back by an undo.
void BlockerFeature::OnEnable() {
    if (!ParentCard) return;
    currentlyUnlocking = false;
    RefreshBlockedActiveLocks();
}

void BlockerFeature::RefreshBlockedActiveLocks() {
    for (int i = 0; i < std::ssize(pieces_); ++i) pieces_[i]->SetActive(i < AmountActive);
}

void BlockerFeature::TakePieces(int amount, float animateDelay, bool addUndo) {
    if (amount <= 0) return;
    if (addUndo) RecordUndo(&AmountActive, [this, before = AmountActive] { UndoUnlockLocks(before); });
    // Taking more than there are, as a booster does, frees the card at once.
    if (amount == AmountActive) currentlyUnlocking = true;
    AmountActive = std::max(AmountActive - amount, 0);
    Run(UnlockAnimate(animateDelay));
}

Routine BlockerFeature::UnlockAnimate(float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await ShedPieces();

    if (!IsActive()) OnFeatureDeactivated();
    currentlyUnlocking = false;
    ParentCard->RefreshCardFacing(true, true, true);
}

Ref<Object> BlockerFeature::NextPieceToShed() const {
    for (auto i = std::ssize(pieces_) - 1; i >= std::max(AmountActive, 0); --i) {
        if (pieces_[i]->IsActiveSelf()) return pieces_[i];
    }
    return {};
}

void BlockerFeature::UndoUnlockLocks(int activeBefore) {
    StopAllRoutines();
    currentlyUnlocking = false;
    AmountActive = activeBefore;
    OnFeatureActivated();
    RefreshBlockedActiveLocks();
    ParentCard->RefreshCardFacing(false, HidesFaceOnUndo(), false);
}

}  // namespace VEY::Brackwell
