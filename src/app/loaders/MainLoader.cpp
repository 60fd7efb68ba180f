/*
 * Decodes the main content, checks that its episodes are numbered from 1 without gaps, and merges
 * the unlocks into it in a separate step.
 */
#include "app/loaders/MainLoader.h"

#include <fmt/core.h>

namespace VEY::Brackwell {

MainApplicationData2 MainLoader::DataToMainData(ByteView bytes) {
    std::optional<MainApplicationData2> mainData = DecodeEnveloped<MainApplicationData2>(bytes);
    if (!mainData || mainData->Episodes.empty()) throw DecodeError("it holds no episodes");

    // Every lookup of an episode goes by its place in the list.
    int place = 0;
    for (const MainEpisodeData2& episode : mainData->Episodes) {
        // Ids 1, 2, 4 fail at the third place with "episode 3 has the id 4".
        if (episode.Id != ++place)
            throw DecodeError(fmt::format("episode {} has the id {}", place, episode.Id));
    }
    return std::move(*mainData);
}

void MainLoader::FillDataToMain(MainApplicationData2& mainData, const AppInitData& appInitData) {
    MergeUnlocks(mainData, appInitData.Unlocks);
}

}  // namespace VEY::Brackwell
