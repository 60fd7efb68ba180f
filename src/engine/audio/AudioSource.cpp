/*
 * Turns a component's calls into entries in the world's `Mixer`, which keeps all the playing
 * state. The clip, start time and loop flag are fixed when a sound is added, while volume, pan and
 * mute are read from the source as it plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Play(float delaySeconds) {
    // Comes before the checks, so a `Play` that cannot start still ends the last one; `false`
    // spares the one-shots.
    Mixer::Main().Stop(*this, false);
    if (!clip || !Self().IsActive()) return;
    Mixer::Main().Add({.source = this, .clip = clip, .startTime = Time::Now() + delaySeconds, .loop = loop});
}

void AudioSource::PlayOneShot(const AudioClip& sound, float volumeScale) {
    if (!sound || !Self().IsActive()) return;
    Mixer::Main().Add({.source = this,
                       .clip = sound,
                       .startTime = Time::Now(),
                       .volumeScale = volumeScale,
                       .oneShot = true});
}

void AudioSource::Stop() {
    Mixer::Main().Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Main().IsPlaying(*this);
}

void AudioSource::Configure(const Properties& properties) {
    properties.Read("clip", clip);
    properties.Read("volume", volume);
    properties.Read("pan", pan);
    properties.Read("loop", loop);
    properties.Read("mute", mute);
    properties.Read("playOnEnable", playOnEnable_);
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

}  // namespace VEY
