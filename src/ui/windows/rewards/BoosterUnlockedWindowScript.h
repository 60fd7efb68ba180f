#pragma once

#include "records/Enums.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Introduces a booster that the player may use from now on.
class BoosterUnlockedWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;
    void OnCloseButtonClicked() { HideWindow(); }

    GameRewardType BoostType = GameRewardType::AddMoves;

protected:
    void OnShow() override;
};

}  // namespace VEY::Brackwell
