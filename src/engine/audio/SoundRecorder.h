#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace VEY {

/// A silent output that notes which clips would have been heard.
class SoundRecorder : public AudioOutput {
public:
    void Start(VoiceId voice, const AudioClip& clip, bool loop, Levels levels) override;
    void Adjust(VoiceId voice, Levels levels) override;
    void Stop(VoiceId voice) override { unheard_.erase(voice); }

    /// Since the last call. A clip that starts in silence counts from when it is turned up.
    std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

private:
    std::map<VoiceId, std::string> unheard_;
    std::vector<std::string> heard_;
};

}  // namespace VEY
