/*
 * Finds coin packs by the exact name of their product and item prices by bundle size, giving null
 * or no value when nothing matches; a found pack points into the constexpr table and stays valid
 * throughout the run.
 */
#include "progress/shop/Prices.h"

#include "app/GameControllerScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

const CoinPack* FindCoinPack(std::string_view productId) {
    for (const CoinPack& pack : kCoinPacks) {
        if (ToString(pack.product) == productId) return &pack;
    }
    return nullptr;
}

std::optional<int> PriceOf(std::string_view itemKey, int amount) {
    const ShopItem* item = GameControllerScript::GetShopItem(itemKey);
    if (!item) return std::nullopt;
    if (const std::int16_t* price = item->Bundles.Find(static_cast<std::int16_t>(amount))) return *price;
    Api::LogError("PriceOf() shopItem: {} has no bundle of {}", itemKey, amount);
    return std::nullopt;
}

}  // namespace VEY::Brackwell
