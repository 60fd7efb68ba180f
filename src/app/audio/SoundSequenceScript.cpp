/*
 * Plays one clip over and over as a routine. Initialising asks for the clip and gives up quietly
 * if it is not there yet, to be called again on its arrival. The routine waits for the start
 * delay, then alternates pauses and plays until the loop count is reached, and finally fades out
 * and destroys its object. The play counter links the steps: it decides on the fade-in and on the
 * end.
 */
#include "app/audio/SoundSequenceScript.h"

#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(SoundSequenceScript);

namespace {

/// Lifts a composition to the level of the effects.
constexpr float kGain = 1.4f;

// clang-format off
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"Power1.easeIn", Ease::InQuad},  {"Power1.easeOut", Ease::OutQuad},  {"Power1.easeInOut", Ease::InOutQuad},
    {"Power2.easeIn", Ease::InCubic}, {"Power2.easeOut", Ease::OutCubic}, {"Power2.easeInOut", Ease::InOutCubic},
    {"Power3.easeIn", Ease::InQuart}, {"Power3.easeOut", Ease::OutQuart}, {"Power3.easeInOut", Ease::InOutQuart},
    {"Power4.easeIn", Ease::InQuint}, {"Power4.easeOut", Ease::OutQuint}, {"Power4.easeInOut", Ease::InOutQuint},
};
// clang-format on

}  // namespace

// Any name containing "Power0" is linear; the others must match the table exactly. An unknown name
// gives no value, so callers pick their own default: `InCubic` for the fade-in, `OutCubic` for the
// fade-out.
std::optional<Ease> SoundSequenceScript::XmlEaseStringToEase(std::string_view easeString) {
    if (easeString.find("Power0") != std::string_view::npos) return Ease::Linear;
    for (const auto& [name, ease] : kEases) {
        if (name == easeString) return ease;
    }
    return std::nullopt;
}

void SoundSequenceScript::Configure(const Properties&) {
    source_ = Self().Require<AudioSource>();
}

void SoundSequenceScript::InitSoundSequence() {
    // A restart thus gets its fade-in and full number of loops again.
    PlayedCount = 0;
    Self().name = "SoundSequence_" + SoundSequenceData.Media;
    source_->clip = GameAssetsScript::Inst->GetEpisodeAudioClip(SoundSequenceData.Media);
    if (!source_->clip) return;
    SetMute(!AudioManager::Inst->IsEnabled(SoundSequenceData.Type));
    StartPlaying();
}

void SoundSequenceScript::StartPlaying() {
    // Without this a second call would leave two routines driving the same source.
    playing_.Stop();
    playing_ = Run(PlaySoundSequence());
}

Routine SoundSequenceScript::PlaySoundSequence() {
    const float playTime = PlayScript::Inst ? PlayScript::Inst->PlayTime : 0;
    // The delay counts from the level's start. With a delay of 5 and a play time of 3 it waits 2
    // seconds; if the clip comes at 8, the result is -3 and it begins at once.
    const float startWait = SoundSequenceData.StartDelay - playTime;
    Api::LogDebug("PlaySoundSequence() Sound: {}, PlayTime: {}, startDelay: {}", SoundSequenceData.Media,
                  playTime, startWait);
    if (startWait > 0) co_await Seconds(startWait);

    for (;; ++PlayedCount) {
        if (const float pause = DrawPause(); pause > 0) co_await Seconds(pause);
        // Tested after the pause, so a count of 2 runs pause, play, pause, play, pause, end. A
        // count of 0 or less loops until stopped from outside.
        if (SoundSequenceData.LoopsCount > 0 && PlayedCount >= SoundSequenceData.LoopsCount) break;
        PlayOnce();
        co_await Seconds(source_->clip.Length());
    }
    StopPlaying(/*destroySequence=*/true);
}

float SoundSequenceScript::DrawPause() const {
    const auto& data = SoundSequenceData;
    // A fixed delay wins; otherwise each pause is drawn anew from the range.
    return data.Delay > 0 ? data.Delay : Random::ForShow().Range(data.DelayMin, data.DelayMax);
}

void SoundSequenceScript::PlayOnce() {
    const auto& data = SoundSequenceData;
    const bool isFirst = PlayedCount == 0;
    const Tween fade = AudioManager::Inst->PlayAudioSource(
        *source_, data.Volume * kGain, data.Type, data.Panning, isFirst ? data.EaseInDuration : 0,
        XmlEaseStringToEase(data.EaseInFunction).value_or(Ease::InCubic));
    // Later plays return an empty tween, which must not replace the fade-in that `StopPlaying` may
    // have to kill.
    if (isFirst) fadeIn_ = fade;
}

void SoundSequenceScript::StopPlaying(bool destroySequence) {
    const auto stop = [this, destroySequence] {
        source_->Stop();
        if (destroySequence) Self().Destroy();
    };
    // A fade-in still running would work against the fade-out on the same volume.
    fadeIn_.Kill();
    if (SoundSequenceData.EaseOutDuration <= 0) return stop();
    AudioManager::FadeVolume(*source_, 0, SoundSequenceData.EaseOutDuration)
        .Eased(XmlEaseStringToEase(SoundSequenceData.EaseOutFunction).value_or(Ease::OutCubic))
        .OnComplete(stop);
}

}  // namespace VEY::Brackwell
