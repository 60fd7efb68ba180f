/*
 * Fits padlocks and chains to BlockerFeature's counting: UnlockLocks hands over to TakePieces,
 * whose routine calls back into ShedPieces once the delay is over.
 */
#pragma once

#include "features/cards/blockers/BlockerFeature.h"

namespace VEY::Brackwell {

/// Chains and padlocks, which keys open.
class FeatureLocks : public BlockerFeature {
public:
    void HandleCardEndedFlying() override;
    void UnlockLocks(int amount, float animateDelay, bool addUndo) {
        TakePieces(amount, animateDelay, addUndo);
    }

private:
    void Configure(const Properties& properties) override;
    Routine ShedPieces() override;
    // The base's undo passes this on to RefreshCardFacing; for roses it is false.
    bool HidesFaceOnUndo() const override { return true; }
    void DropPadlock(const Object& locker, float seconds);
    void FadeChain(const Object& iron, float seconds);
};

}  // namespace VEY::Brackwell
