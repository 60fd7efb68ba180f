#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

class ButtonScript;

/// One booster's button, which lives for one level. The static members are the bar that holds them.
class BoostScript : public Component {
public:
    // The bar (BoostBar.cpp)

    /// Builds the bar for the board that has been dealt, and slides it in.
    static void SetupBoosts();
    static void ClearBoosts();
    /// In bar order, the hidden ones included.
    static std::vector<Ref<BoostScript>> Boosts();
    /// None while that booster is still locked.
    static Ref<BoostScript> GetBoost(GameRewardType type);
    static bool IsBoostUnlocked(GameRewardType type);
    static void RefreshBoostsAmountAvailable();
    static void RefreshAllDisabled(bool animate, bool hideDisabled);

    // What windows show of a booster (BoostTexts.cpp). Any other type is logged as an error.

    static Sprite GetBoostImage(GameRewardType type);
    static std::string GetBoostUIText(GameRewardType type);
    static std::string GetBoostTip(GameRewardType type);
    /// `None`, without an error, for what the shop does not sell.
    static BoostType GetBoostTypeLD(GameRewardType type);

    // The button

    /// Set `GameReward` first.
    void Setup();
    void RefreshAmountAvailable();
    /// Greys the button, or hides it, while the booster has nothing to act on.
    void RefreshDisabled(bool refreshPositions, bool hideDisabled);
    /// Spends one, or offers to buy some when there is none.
    void UseBoost();

    GameRewardData GameReward;
    int AmountAvailable = 0;
    bool Disabled = false;
    bool UsedOnce = false;

private:
    static void AddBoostToList(GameRewardType type, int skin);
    /// Closes the gaps of hidden buttons, and cuts the post to length.
    static void RefreshPositions();

    void Configure(const Properties& properties) override;
    bool HasSomethingToActOn() const;
    bool CanActNow() const;
    void Play();

    Ref<Image> Graphics;
    Ref<VEY::Text> Text;
    /// The badge behind the stock, and the one that offers more when there is none.
    Ref<Object> count_, plus_;
    Ref<ButtonScript> button_;
};

}  // namespace VEY::Brackwell
