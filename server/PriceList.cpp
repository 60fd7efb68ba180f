/*
 * Loads two content files once, at construction, and answers price lookups from memory. Of the
 * main file only the number of episodes is kept.
 */
#include "server/PriceList.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "records/MainRecords.h"
#include "records/Serializer.h"

namespace VEY::Brackwell::Server {
namespace {

template <class R>
R ReadContent(const std::filesystem::path& path) {
    std::ostringstream content;
    // A file that cannot be opened adds no bytes. An empty result from the decoder and a
    // DecodeError both lead to the throw below.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    try {
        if (std::optional<R> record = DecodeEnveloped<R>(AsBytes(content.view()))) return std::move(*record);
    } catch (const DecodeError&) {
        // The name of the file tells an operator more than an offset does.
    }
    throw std::runtime_error(fmt::format("Missing or damaged content: {}", path.native()));
}

}  // namespace

PriceList::PriceList(const std::filesystem::path& assetFolder)
    : items_(ReadContent<AppInitData>(assetFolder / "resources/AppInitData.bytes").ShopItems),
      episodeCount_(ReadContent<MainApplicationData2>(assetFolder / "Main.bytes").Episodes.size()) {}

// Boosts are listed per kind, so their key joins two names with "_". The amount must match a
// bundle exactly: if bundles of 1 and 5 are listed, asking for 3 finds no price.
std::optional<std::int16_t> PriceList::PriceOf(const BuyItemData& item) const {
    std::string key = ToString(item.ItemType);
    if (item.ItemType == ShopItemType::Boost) key += "_" + ToString(item.BoostType);
    const ShopItem* offers = items_.Find(key);
    const std::int16_t* price = offers ? offers->Bundles.Find(item.Amount) : nullptr;
    return price ? std::optional(*price) : std::nullopt;
}

}  // namespace VEY::Brackwell::Server
