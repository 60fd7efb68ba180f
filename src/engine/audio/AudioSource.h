#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace VEY {

/// Plays sounds, which end when its object is deactivated or destroyed and do not start on an inactive one.
/// `volume`, `pan` and `mute` act on what is already playing, so a fade is a tween of `volume`.
class AudioSource : public Component {
public:
    /// Plays `clip` from its start, after a delay in game time, in place of the last `Play`.
    void Play(float delaySeconds = 0);
    /// Plays a sound once, over whatever else is playing.
    void PlayOneShot(const AudioClip& sound, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Whether `Play`'s clip is waiting or sounding. It goes by game time, with or without an audio device.
    bool IsPlaying() const;

    AudioClip clip;
    /// Anything above 1 plays as 1.
    float volume = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    /// Read by `Play`.
    bool loop = false;
    bool mute = false;

protected:
    void Configure(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool playOnEnable_ = false;
};

}  // namespace VEY
