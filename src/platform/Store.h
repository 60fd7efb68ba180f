#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Pending.h"

namespace VEY::Platform {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The member's name, or the number of a value that has none.
std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

struct Product {
    std::string id;
    std::string title;
    std::int64_t priceInHundredths = 0;
    std::string isoCurrencyCode;
    bool availableToPurchase = true;

    // With two decimals and grouped thousands: "1,299.00".
    std::string PriceText() const;
};

// Paid for. The store delivers it again at every start until it is confirmed.
struct Purchase {
    Product product;
    std::string transactionId;
    // JSON whose "Payload" is JSON text, whose "json" is JSON text with "purchaseToken", "productId" and
    // "packageName". A secret: never log it.
    std::string receipt;
};

struct StoreInitialized {};
struct StoreInitializeFailed {
    InitializationFailureReason reason;
};
struct PurchaseFailed {
    std::string productId;
    PurchaseFailureReason reason;
};
using StoreEvent = std::variant<StoreInitialized, StoreInitializeFailed, Purchase, PurchaseFailed>;

// A shop for consumable products. It answers through NextEvent(), which the game drains every frame.
class Store {
public:
    virtual ~Store() = default;

    // Answers with StoreInitializeFailed, or with StoreInitialized and then every unconfirmed Purchase.
    virtual void Initialize(std::vector<std::string> productIds) = 0;
    // Null for a product that the store does not have, and for all until it is initialised.
    virtual const Product* FindProduct(std::string_view id) const = 0;

    // Asks the player, and answers with a Purchase or PurchaseFailed.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Says that the goods are safely the player's.
    virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
    // Delivers the unconfirmed purchases that this run has not seen. Yields whether that worked.
    virtual Pending<bool> RestoreTransactions() = 0;

    virtual std::optional<StoreEvent> NextEvent() = 0;
};

}  // namespace VEY::Platform
