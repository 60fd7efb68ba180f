#include "platform/Store.h"

#include <fmt/format.h>

#include <span>

namespace VEY::Platform {
namespace {

template <class Enum>
std::string NameOrNumber(Enum value, std::span<const std::string_view> names) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string ToString(InitializationFailureReason reason) {
    constexpr std::string_view kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return NameOrNumber(reason, kNames);
}

std::string ToString(PurchaseFailureReason reason) {
    constexpr std::string_view kNames[] = {
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return NameOrNumber(reason, kNames);
}

std::string Product::PriceText() const {
    std::string whole = std::to_string(priceInHundredths / 100);
    for (std::size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, 1, ',');
    return fmt::format("{}.{:02}", whole, priceInHundredths % 100);
}

}  // namespace VEY::Platform
