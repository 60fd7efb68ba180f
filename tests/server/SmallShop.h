/*
 * Writes the two content files that a server needs to start, with prices and episode counts small
 * enough to work out by hand in a test.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "records/AppInitRecords.h"
#include "records/MainRecords.h"
#include "records/Serializer.h"

namespace VEY::Brackwell::Server {

// Writes the content that the server reads: a few prices, and three episodes.
inline void WriteSmallShop(const std::filesystem::path& assetFolder) {
    AppInitData content;
    // An offer reads amount-price, and a semicolon separates offers: "1-9;3-24" sells one broom
    // for 9 coins or three for 24.
    for (const auto& [key, offers] :
         {std::pair{"Undo", "1-2"}, {"EpisodeUnlock", "1-20"}, {"Boost_Broom", "1-9;3-24"}}) {
        content.ShopItems[key] = ShopItem::FromText(key, offers);
    }
    MainApplicationData2 main;
    main.Episodes.resize(3);

    std::filesystem::create_directories(assetFolder / "resources");
    std::ofstream(assetFolder / "resources/AppInitData.bytes") << AsText(Encode(content));
    // Unlike the prices, this record goes into an envelope.
    std::ofstream(assetFolder / "Main.bytes") << AsText(EncodeEnveloped(main));
}

}  // namespace VEY::Brackwell::Server
