#include "trust/Vouchers.h"

#include <fmt/format.h>

#include <charconv>

#include "BuildSettings.h"
#include "trust/Digest.h"

namespace VEY::Trust {
namespace {

constexpr std::string_view kTokenPrefix = "local.";
constexpr std::string_view kPurchasePrefix = "sandbox.";

// The secret comes last, so that a seal is never the digest of a signed message.
std::string Seal(std::string_view claim) {
    return ToHex(Sha256({AsBytes(claim), AsBytes(BuildSettings::kCommSecret)}));
}

// Takes the number before the next full stop off `text`. A bad one reads as 0, and fails at the seal.
std::int64_t TakeNumber(std::string_view& text) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(text.find('.') + 1);
    return number;
}

}  // namespace

std::string IssueToken(const TokenClaim& claim) {
    const auto text =
        fmt::format("{}{}.{}.", kTokenPrefix, claim.userId, claim.expires.time_since_epoch().count());
    return text + Seal(text);
}

std::optional<TokenClaim> ReadToken(std::string_view token) {
    if (!token.starts_with(kTokenPrefix)) return std::nullopt;
    std::string_view numbers = token.substr(kTokenPrefix.size());
    TokenClaim claim;
    claim.userId = TakeNumber(numbers);
    claim.expires = std::chrono::sys_seconds(std::chrono::seconds(TakeNumber(numbers)));
    if (!ConstantTimeEqual(AsBytes(token), AsBytes(IssueToken(claim)))) return std::nullopt;
    return claim;
}

std::string IssuePurchaseToken(std::string_view productId, std::string_view transactionId) {
    return fmt::format("{}{}", kPurchasePrefix,
                       Seal(fmt::format("{}{}.{}", kPurchasePrefix, productId, transactionId)));
}

bool ProvesPurchase(std::string_view receipt, std::string_view productId, std::string_view transactionId) {
    const std::size_t start = receipt.find(kPurchasePrefix);
    if (start == std::string_view::npos) return false;
    const std::string expected = IssuePurchaseToken(productId, transactionId);
    return ConstantTimeEqual(AsBytes(receipt.substr(start, expected.size())), AsBytes(expected));
}

}  // namespace VEY::Trust
