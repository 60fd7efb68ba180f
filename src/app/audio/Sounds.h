#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace VEY::Brackwell {

/// Stands for a built-in clip, which is read when it is first played.
struct BuiltInSound {
    operator AudioClip() const { return AudioClip::Named(name); }

    std::string_view name;
};

#define SOUND(name) inline constexpr BuiltInSound name{#name};
#include "app/audio/Sounds.inc"
#undef SOUND

inline constexpr BuiltInSound kBuiltInSounds[] = {
#define SOUND(name) name,
#include "app/audio/Sounds.inc"
#undef SOUND
};

}  // namespace VEY::Brackwell
