/*
 * Decodes an episode and refuses one without levels, so whoever receives the result can rely on a
 * first level.
 */
#include "app/loaders/EpisodeLoader.h"

namespace VEY::Brackwell {

EpisodeData EpisodeLoader::DataToEpisodeData(ByteView bytes) {
    std::optional<EpisodeData> episode = DecodeEnveloped<EpisodeData>(bytes);
    if (!episode || episode->LocationsData.empty()) throw DecodeError("it holds no levels");
    return std::move(*episode);
}

}  // namespace VEY::Brackwell
