#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/Enums.h"

namespace VEY::Brackwell {

/// A product of the store. Its id there is the name of `product`.
struct CoinPack {
    ShopProduct product;
    /// For show: the server decides what is credited.
    std::int16_t coins;
};

inline constexpr CoinPack kCoinPacks[] = {{ShopProduct::coinspack1, 10},
                                          {ShopProduct::coinspack2, 50},
                                          {ShopProduct::coinspack3, 100},
                                          {ShopProduct::coinspack4, 200},
                                          {ShopProduct::coinspack5, 500}};

/// Null for an id that is no pack's.
const CoinPack* FindCoinPack(std::string_view productId);

/// In coins. Nothing, with an error, when the content has no such bundle.
std::optional<int> PriceOf(std::string_view itemKey, int amount);

}  // namespace VEY::Brackwell
