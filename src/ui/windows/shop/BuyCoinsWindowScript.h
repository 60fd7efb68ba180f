#pragma once

#include "ui/windows/shop/ShopWindowScript.h"

namespace VEY::Brackwell {

struct CoinPack;

/// The coin shop: one offer for each of the store's packs.
class BuyCoinsWindowScript : public ShopWindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void WindowArrivedToPosition() override;
    void SetupOfferLine(const std::string& offerLine, const CoinPack& pack);
};

}  // namespace VEY::Brackwell
