#pragma once

#include <filesystem>
#include <optional>

#include "records/AppInitRecords.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell::Server {

// What the game's content puts on sale for coins.
class PriceList {
public:
    // Throws std::runtime_error, naming the file, if the content is missing or damaged.
    explicit PriceList(const std::filesystem::path& assetFolder);

    // Nothing if there is no such offer.
    std::optional<std::int16_t> PriceOf(const BuyItemData& item) const;
    std::size_t EpisodeCount() const { return episodeCount_; }

private:
    Map<std::string, ShopItem> items_;
    std::size_t episodeCount_;
};

}  // namespace VEY::Brackwell::Server
