/*
 * Holds a started clip's name under its voice until a gain above 0 moves it, once, to the heard
 * list.
 */
#include "engine/audio/SoundRecorder.h"

namespace VEY {

void SoundRecorder::Start(VoiceId voice, const AudioClip& clip, bool /*loop*/, Levels levels) {
    unheard_[voice] = clip.Name();
    Adjust(voice, levels);
}

void SoundRecorder::Adjust(VoiceId voice, Levels levels) {
    if (levels.gain <= 0) return;
    if (auto entry = unheard_.extract(voice)) heard_.push_back(std::move(entry.mapped()));
}

}  // namespace VEY
