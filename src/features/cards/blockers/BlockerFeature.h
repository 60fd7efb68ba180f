#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

/// What locks and roses share: so many pieces that hold the card, face down, until a reward has taken them
/// all.
class BlockerFeature : public FeatureScript {
public:
    void Setup() override;
    void HandleCardEndedFlying() override { FadeInRenderer(*Graphics); }
    bool IsBlockingCardPlay() const override { return IsActive() || currentlyUnlocking; }
    bool IsBlockingCardToggleFace() const override { return IsBlockingCardPlay(); }

    /// Shows as many pieces as are left, at once.
    virtual void RefreshBlockedActiveLocks();

    /// From the taking of the very last piece until it has fallen.
    bool currentlyUnlocking = false;

protected:
    void OnEnable() override;

    /// The count changes now, and the pieces fall after the delay.
    void TakePieces(int amount, float animateDelay, bool addUndo);
    /// Lets the pieces fall that are shown but no longer count, and waits for them.
    virtual Routine ShedPieces() = 0;
    /// The last such piece, or none.
    Ref<Object> NextPieceToShed() const;
    /// Whether an undo turns the card down again.
    virtual bool HidesFaceOnUndo() const = 0;

    /// There may be fewer than `AmountActive`; the others count unseen.
    std::vector<Ref<Object>> pieces_;

private:
    void ShowAtRest();
    Routine UnlockAnimate(float delay);
    void UndoUnlockLocks(int activeBefore);
};

}  // namespace VEY::Brackwell
