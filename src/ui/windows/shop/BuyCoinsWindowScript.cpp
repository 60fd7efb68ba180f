/*
 * Fills one offer line for each entry of kCoinPacks with its coin amount, store price and buy
 * button, then names the currency below them. Prices, currency and the purchase itself all come
 * from PurchaseManager, which is also told when the window has reached its position. In test mode
 * the template's content stays untouched.
 */
#include "ui/windows/shop/BuyCoinsWindowScript.h"

#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/shop/Prices.h"
#include "progress/shop/PurchaseManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(BuyCoinsWindowScript);

void BuyCoinsWindowScript::RefreshWindowContent() {
    if (TestMode) return;
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.GetCoins_Caption);
    int line = 0;
    // Lines are numbered from 1, so the first pack goes to "OfferLine1". The template needs a line
    // for each pack.
    for (const CoinPack& pack : kCoinPacks) SetupOfferLine(fmt::format("OfferLine{}", ++line), pack);

    // One product's currency stands for the whole list.
    const std::string currency = PurchaseManager::Inst->GetProductIsoCurrencyCode(ShopProduct::coinspack1);
    Api::Log("BuyCoinsWindowScript.RefreshWindowContent() product currencyType: {}", currency);
    SetText("TextPricesIn", fmt::format("{} {}", texts.Str_pricesIn, currency));
}

void BuyCoinsWindowScript::SetupOfferLine(const std::string& offerLine, const CoinPack& pack) {
    SetText(offerLine + "/TextAmount", std::to_string(pack.coins));
    SetText(offerLine + "/TextCost", PurchaseManager::Inst->GetProductLocalizedPrice(pack.product));
    SetUpBuyButton(offerLine + "/GetButton", LangResources::Data().Str_BUY,
                   [product = pack.product] { return PurchaseManager::Inst->BuyProductID(product); });
}

void BuyCoinsWindowScript::OnShow() {
    Connect("CloseButton", [this] { HideWindow(); });
}

void BuyCoinsWindowScript::WindowArrivedToPosition() {
    PurchaseManager::Inst->OnShopWindowOpen();
}

}  // namespace VEY::Brackwell
