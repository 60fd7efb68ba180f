#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"

namespace VEY {

class AudioSource;

/// Keeps the world's sounds on game time, and tells the output at the end of each frame what has changed.
class Mixer : public Service {
public:
    struct Sound {
        Ref<const AudioSource> source;
        AudioClip clip;
        double startTime = 0;
        float volumeScale = 1;
        bool loop = false;
        bool oneShot = false;
    };

    static Mixer& Main() { return World::Use<Mixer>(); }

    void Add(Sound sound);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;

    void EndFrame() override;

    /// Set by the program that hosts the world, and outlives it. Without one the game is silent.
    AudioOutput* output = nullptr;

private:
    struct Voice : Sound {
        bool IsOver() const;
        AudioOutput::Levels Wanted() const;

        AudioOutput::VoiceId id = 0;
        AudioOutput::Levels levels;
        bool started = false;
    };

    void Sing(Voice& voice);

    std::vector<Voice> voices_;
    AudioOutput::VoiceId lastId_ = 0;
};

}  // namespace VEY
