#pragma once

#include "records/Enums.h"
#include "ui/windows/shop/ShopWindowScript.h"

namespace VEY::Brackwell {

/// Offers the bundles of one booster, as many as the template has lines for.
class GetBoosterWindowScript : public ShopWindowScript {
public:
    static void Open(GameRewardType boostType);

    void RefreshWindowContent() override;

    GameRewardType BoostType = GameRewardType::AddMoves;

private:
    void Configure(const Properties& properties) override;
    void OnShow() override;
    void SetupOfferLine(Object& offerLine, int pcs, int cost);

    std::vector<Ref<Object>> OfferLines;
};

}  // namespace VEY::Brackwell
