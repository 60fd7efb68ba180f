#pragma once

#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

/// One layer of an episode's composition: a clip played again and again, on the level's clock.
class SoundSequenceScript : public Component {
public:
    /// Starts playing if the clip is there; the audio manager calls it again when a missing one arrives.
    void InitSoundSequence();
    void StartPlaying();
    /// Fades out first, if the record says so.
    void StopPlaying(bool destroySequence);
    void SetMute(bool mute) { source_->mute = mute; }

    /// Reads the content's names for eases, such as "Power2.easeOut".
    static std::optional<Ease> XmlEaseStringToEase(std::string_view easeString);

    Brackwell::SoundSequenceData SoundSequenceData;
    int PlayedCount = 0;

private:
    void Configure(const Properties& properties) override;

    Routine PlaySoundSequence();
    float DrawPause() const;
    void PlayOnce();

    Ref<AudioSource> source_;
    RoutineHandle playing_;
    Tween fadeIn_;
};

}  // namespace VEY::Brackwell
