#pragma once

#include "records/Enums.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// What a booster does and how many the player has, with the way to more.
class ItemDetailsWindowScript : public WindowScript {
public:
    /// Does nothing while one is open.
    static void Open(GameRewardType boostType);

    void RefreshWindowContent() override;

    GameRewardType BoostType = GameRewardType::AddMoves;

private:
    void OnShow() override;
    void OnGetMoreClicked();
};

}  // namespace VEY::Brackwell
