#pragma once

#include "records/Enums.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// The receipt for coins, for boosters or for a refill of lives.
class ItemBoughtWindowScript : public WindowScript {
public:
    static void OpenForCoins(int coins);
    static void OpenForBoost(GameRewardType type, int amount);
    static void OpenForLives(int lives);

    void RefreshWindowContent() override;

    /// The first of these three that is set decides what is shown.
    int CoinsRecieved = 0;
    GameRewardType BoostType = GameRewardType::NoReward;
    bool LivesRefill = false;
    int AmountReceived = 0;

private:
    void OnShow() override;
    void ShowItem(const Sprite& picture, std::string_view sentence, std::string_view amount,
                  std::string_view kind);
};

}  // namespace VEY::Brackwell
