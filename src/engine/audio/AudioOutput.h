#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace VEY {

/// Where sound goes. Nothing in the game depends on what an output does.
class AudioOutput {
public:
    using VoiceId = std::uint64_t;
    struct Levels {
        /// From 0 to 1.
        float gain = 1;
        float pan = 0;

        friend bool operator==(Levels, Levels) = default;
    };

    virtual ~AudioOutput() = default;

    virtual void Start(VoiceId voice, const AudioClip& clip, bool loop, Levels levels) = 0;
    /// These two do nothing for a voice that has ended.
    virtual void Adjust(VoiceId voice, Levels levels) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Once a frame.
    virtual void Update() {}
};

}  // namespace VEY
