/*
 * Turns a paid purchase and its coin pack into the request record. DescribePurchase fills the
 * plain fields first and then calls AddProof, which picks the form of proof by request.Store, so
 * Store has to be set by then. Google Play's receipt is unpacked down to its purchase token, while
 * the other stores handled here send theirs whole. A receipt problem is only logged, and the
 * request is returned all the same.
 */
#include "progress/shop/Receipt.h"

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "platform/Device.h"
#include "platform/Store.h"
#include "progress/Api.h"
#include "progress/shop/Prices.h"
#include "progress/shop/PurchaseManager.h"

namespace VEY::Brackwell {

namespace {

constexpr std::size_t kCurrencyLetters = 3;

// The token lies two texts deep: "Payload" is a string holding JSON, whose "json" member is again
// a string holding JSON, and that one has "purchaseToken".
String PurchaseTokenIn(const std::string& receipt) {
    using nlohmann::json;
    const auto unwrap = [](const json& outer, const char* member) {
        return json::parse(outer.at(member).get<std::string>());
    };

    // Malformed or empty text gives a discarded value here instead of an exception. That is no
    // object either, so the next check catches it.
    const json wrapper = json::parse(receipt, nullptr, /*allow_exceptions=*/false);
    if (!wrapper.is_object()) {
        Api::LogError("ProcessPurchaseCourutine() wrapper == null");
        return {};
    }
    try {
        // A missing member, one that is not a string and inner text that does not parse all throw
        // types derived from json::exception, so the one handler covers both layers.
        const json purchase = unwrap(unwrap(wrapper, "Payload"), "json");
        Api::Log("ProcessPurchaseCourutine() productId: {}, packageName: {}", purchase.value("productId", ""),
                 purchase.value("packageName", ""));
        if (purchase.contains("purchaseToken")) return purchase.at("purchaseToken").get<std::string>();
    } catch (const json::exception& error) {
        // Only its number, since its text quotes the receipt.
        Api::LogError(
            "ProcessPurchaseCourutine() exception occured while triing to handle receipt: JSON error {}",
            error.id);
    }
    return {};
}

void AddProof(BoughtCoinsData& request, const std::string& receipt) {
    if (receipt.empty()) Api::LogError("ProcessPurchaseCourutine() receipt data is empty!");
    // Only the App Store's line is a debug one.
    Api::Log(request.Store == Store::IOSAppStore ? LogLevel::Debug : LogLevel::Logs,
             "ProcessPurchaseCourutine() parsing receipt for {}", ToString(request.Store));
    switch (request.Store) {
        case Store::GooglePlay: request.PurchaseToken = PurchaseTokenIn(receipt); break;
        case Store::IOSAppStore:
        case Store::AmazonApps:
        case Store::SamsungApps: request.ReceiptData = receipt; break;
        default:
            Api::LogError("ProcessPurchaseCourutine() Receipt handling for {} is not implemented!",
                          Platform::ToString(Game::Services().device.kind));
    }
}

}  // namespace

BoughtCoinsData DescribePurchase(const Platform::Purchase& purchase, const CoinPack& pack) {
    // A price text that Decimal cannot read becomes "0" and does not stop the request.
    BoughtCoinsData request{.Store = PurchaseManager::GetStore(),
                            .TransactionID = purchase.transactionId,
                            .ProductId = pack.product,
                            .CoinsAmount = pack.coins,
                            .Price = Decimal::Parse(purchase.product.PriceText()).value_or(Decimal{})};
    // substr stops at the end of a shorter code, so an empty one leaves Currency empty.
    for (const char letter : purchase.product.isoCurrencyCode.substr(0, kCurrencyLetters))
        request.Currency.push_back(static_cast<char16_t>(letter));
    AddProof(request, purchase.receipt);
    return request;
}

}  // namespace VEY::Brackwell
