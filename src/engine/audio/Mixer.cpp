/*
 * Keeps a list of voices on game time and brings the output into line with it once a frame. A
 * voice waits in the list until its start time; `Sing` then starts it, and afterwards passes on
 * only changed levels.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"

namespace VEY {

bool Mixer::Voice::IsOver() const {
    return !loop && Time::Now() >= startTime + clip.Length() - Time::kSlack;
}

AudioOutput::Levels Mixer::Voice::Wanted() const {
    // Volume is capped before it is scaled: 3 at a scale of 0.5 gives 0.5, not 1.
    const float gain = source->mute ? 0 : std::min(source->volume, 1.f) * volumeScale;
    return {std::clamp(gain, 0.f, 1.f), std::clamp(source->pan, -1.f, 1.f)};
}

void Mixer::Add(Sound sound) {
    voices_.push_back({std::move(sound), ++lastId_});
}

void Mixer::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source.Get() != &source || (voice.oneShot && !oneShotsToo)) return false;
        // The output has not yet heard of a voice that is still waiting.
        if (output && voice.started) output->Stop(voice.id);
        return true;
    });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) {
        return voice.source.Get() == &source && !voice.oneShot && !voice.IsOver();
    });
}

void Mixer::EndFrame() {
    // A voice that is over is not cut off: the device runs a little behind the game.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.source || voice.IsOver(); });
    // Comes after the clearing, so voices end without an output too.
    if (!output) return;
    for (Voice& voice : voices_) Sing(voice);
    output->Update();
}

void Mixer::Sing(Voice& voice) {
    if (Time::Now() < voice.startTime - Time::kSlack) return;
    const AudioOutput::Levels wanted = voice.Wanted();
    if (!std::exchange(voice.started, true)) {
        output->Start(voice.id, voice.clip, voice.loop, wanted);
    } else if (wanted != voice.levels) {
        output->Adjust(voice.id, wanted);
    }
    voice.levels = wanted;
}

}  // namespace VEY
