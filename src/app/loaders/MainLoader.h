#pragma once

#include "records/AppInitRecords.h"
#include "records/Serializer.h"

namespace VEY::Brackwell {

/// Turns "Main.bytes" into the game's structure. Both steps throw on content that the game cannot run on.
class MainLoader {
public:
    static MainApplicationData2 DataToMainData(ByteView bytes);
    /// Indexes the locations, and hands each unlock to its location and its episode.
    static void FillDataToMain(MainApplicationData2& mainData, const AppInitData& appInitData);
};

}  // namespace VEY::Brackwell
