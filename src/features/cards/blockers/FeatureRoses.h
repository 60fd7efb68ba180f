#pragma once

#include "features/cards/blockers/BlockerFeature.h"

namespace VEY::Brackwell {

/// Roses on a thorny stem, which scissors cut.
class FeatureRoses : public BlockerFeature {
public:
    void Unlock(int amount, float animateDelay, bool addUndo);
    void RefreshBlockedActiveLocks() override;

private:
    void Configure(const Properties& properties) override;
    Routine ShedPieces() override;
    bool HidesFaceOnUndo() const override { return false; }

    Ref<Object> Stems;
};

}  // namespace VEY::Brackwell
