#pragma once

#include <cstdint>

namespace VEY::Brackwell {

/// The settings that belong to the device rather than to a player.
struct GlobalSettingsLD {
    /// 0 is the local player.
    std::int64_t LastFBUserId = 0;
    bool MusicEnabled = false;
    bool SoundEffectsEnabled = false;
};

}  // namespace VEY::Brackwell
