#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the local sign-in and the sandbox store hand out, and the server checks. Both are sealed with the
// build's secret: that shows tampering, but anybody who has the game can choose any local profile.
namespace VEY::Trust {

struct TokenClaim {
    std::int64_t userId = 0;
    std::chrono::sys_seconds expires;
};

std::string IssueToken(const TokenClaim& claim);
// Nothing for a forged or damaged token. Whether it has expired is the caller's question.
std::optional<TokenClaim> ReadToken(std::string_view token);

// The proof that this transaction paid for this product.
std::string IssuePurchaseToken(std::string_view productId, std::string_view transactionId);
// Whether `receipt` is that proof, or a store's receipt that holds it.
bool ProvesPurchase(std::string_view receipt, std::string_view productId, std::string_view transactionId);

}  // namespace VEY::Trust
