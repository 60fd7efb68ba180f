/*
 * Builds a shop item by cutting its key and its offers into pieces from the left. The first piece
 * that does not fit throws, so a caller gets a whole item or none.
 */
#include "records/AppInitRecords.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace VEY::Brackwell {
namespace {

// Takes what stands before the first separator off the text.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator the head is the whole text, and the min below keeps the cut within
    // bounds. "3-24" gives "3" and leaves "24"; "24" gives "24" and leaves nothing.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

template <class Enum>
Enum MemberNamed(std::string_view name) {
    if (const auto value = ParseEnum<Enum>(name)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is nothing that the shop sells", name));
}

std::int16_t NumberIn(std::string_view text) {
    std::int16_t number = 0;
    // from_chars reports empty text and anything above 32767 as errors, but it stops quietly at a
    // stray character, so "9x" is caught only by comparing end.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
    throw std::invalid_argument(fmt::format("\"{}\" is not an amount or a price", text));
}

}  // namespace

ShopItem ShopItem::FromText(std::string_view key, std::string_view offers) {
    ShopItem item{.ItemType = MemberNamed<ShopItemType>(TakeUntil(key, '_')), .ItemKind = BoostType::None};
    if (item.ItemType == ShopItemType::Boost) item.ItemKind = MemberNamed<BoostType>(TakeUntil(key, '_'));
    // Every piece between the separators is an offer, an empty one after a last ";" too.
    for (bool more = true; more;) {
        // This has to be asked before the cut, which leaves offers empty after "3-24" and after
        // "3-24;" alike. In the second case another round runs, and NumberIn throws on the empty
        // piece.
        more = offers.find(';') != std::string_view::npos;
        std::string_view offer = TakeUntil(offers, ';');
        const std::int16_t amount = NumberIn(TakeUntil(offer, '-'));
        if (item.Bundles.contains(amount)) {
            throw std::invalid_argument(fmt::format("The amount {} is offered twice", amount));
        }
        item.Bundles[amount] = NumberIn(offer);
    }
    return item;
}

}  // namespace VEY::Brackwell
