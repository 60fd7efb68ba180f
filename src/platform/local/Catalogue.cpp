#include "platform/local/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace VEY::Platform {
namespace {

constexpr std::array kTitles = {"A pinch of coins", "A handful of coins", "A heap of coins",
                                "A purse of coins", "A chest of coins"};

struct PriceList {
    std::string_view currency;
    std::string_view countries;
    std::array<std::int64_t, kTitles.size()> hundredths;
};

constexpr PriceList kPriceLists[] = {
    {"USD", "US", {99, 449, 799, 1499, 3499}},
    {"EUR", "AT BE DE EE ES FI FR GR HR IE IT LT LU LV NL PT SI SK", {109, 479, 849, 1599, 3699}},
    {"GBP", "GB", {89, 399, 699, 1299, 2999}},
    {"JPY", "JP", {16'000, 70'000, 120'000, 230'000, 540'000}},
};

const PriceList& PricesIn(std::string_view country) {
    const auto found = std::ranges::find_if(kPriceLists, [&](const PriceList& list) {
        return list.countries.find(country) != std::string_view::npos;
    });
    return found == std::end(kPriceLists) ? kPriceLists[0] : *found;
}

}  // namespace

std::vector<Product> CatalogueFor(std::string_view country) {
    const PriceList& prices = PricesIn(country);
    std::vector<Product> products;
    products.reserve(kTitles.size());
    for (std::size_t pack = 0; pack < kTitles.size(); ++pack) {
        products.push_back({fmt::format("coinspack{}", pack + 1), kTitles[pack], prices.hundredths[pack],
                            std::string(prices.currency)});
    }
    return products;
}

}  // namespace VEY::Platform
