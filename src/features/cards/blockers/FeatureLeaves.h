#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

/// The first play of a card under leaves only blows them away, and costs the dock its top card.
class FeatureLeaves : public FeatureScript {
public:
    void Setup() override;
    void HandleCardEndedFlying() override;
    bool HandleCardPlayed(bool addUndoStep) override;

    /// Records no undo step.
    void RemoveLeafs(bool broomUsed);

private:
    void UndoHandleCardPlayed();
};

}  // namespace VEY::Brackwell
