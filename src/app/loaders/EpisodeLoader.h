#pragma once

#include "records/LevelRecords.h"
#include "records/Serializer.h"

namespace VEY::Brackwell {

class EpisodeLoader {
public:
    /// Throws DecodeError unless the bytes are an episode with levels in it.
    static EpisodeData DataToEpisodeData(ByteView bytes);
};

}  // namespace VEY::Brackwell
