/*
 * Plays one-shots through one child source and looping music through another, and keeps lists of
 * further sources and sequences so that the two switches reach them as well. The lists don't own
 * their entries, so destroyed ones are dropped before a list is walked. Starting a composition
 * stops the music, preloads its clips and creates a sequence per layer; a layer whose clip is
 * still loading begins when the clip's arrival is reported.
 */
#include "app/audio/AudioManager.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/SoundSequenceScript.h"
#include "app/loaders/GlobalSettingsLoader.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(AudioManager);

namespace {

/// Starts of one clip that lie closer together than this would only make it louder.
constexpr double kRepeatGuardSeconds = 0.04;

// A `Ref` tests false once its object is gone; the walks below dereference without checking and
// rely on this.
template <class T>
void DropDestroyed(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& item) { return !item; });
}

}  // namespace

void AudioManager::Configure(const Properties&) {
    loopSource_ = Child<AudioSource>("Music");
    oneShotSource_ = Child<AudioSource>("Effects");
}

// The static shortcuts go through `Inst`, so they need this to have run.
void AudioManager::OnCreate() {
    Inst = this;
}

void AudioManager::PlayEffect(const AudioClip& clip, float volumeMod) {
    Inst->PlaySingle(clip, volumeMod, SoundType::Effect);
}

void AudioManager::PlayEffectDelayed(const AudioClip& clip, float volumeMod, float secondsDelay) {
    Inst->PlaySingleDelayed(clip, volumeMod, SoundType::Effect, secondsDelay);
}

void AudioManager::PlaySingle(const AudioClip& clip, float volumeMod, SoundType) {
    if (!clip) return Api::LogError("PlaySingle() audioClip is null!");
    // Returns before the guard, so a silent request doesn't block an audible one that follows.
    if (volumeMod <= 0) return;

    // A clip's first start skips the guard, as its entry holds no real time yet. A refused start
    // leaves the stored time alone: with requests at 10.00, 10.03 and 10.05 seconds, the second is
    // dropped and the third plays, 0.05 after the first.
    const auto [lastStart, isFirst] = activeSingles_.try_emplace(clip.Name(), 0);
    if (!isFirst && Time::RealNow() - lastStart->second <= kRepeatGuardSeconds) return;
    lastStart->second = Time::RealNow();
    oneShotSource_->PlayOneShot(clip, volumeMod);
}

void AudioManager::PlaySingleDelayed(const AudioClip& clip, float volumeMod, SoundType soundType,
                                     float secondsDelay) {
    // The clip is captured by value because the call comes later. The null check and the repeat
    // guard apply at that later time, not now.
    After(secondsDelay, [=, this] { PlaySingle(clip, volumeMod, soundType); });
}

Tween AudioManager::PlayAudioSource(AudioSource& source, float volumeMod, SoundType, float panning,
                                    float easeInDuration, Ease easeInFunction) {
    if (volumeMod <= 0) return {};
    source.pan = panning;
    // Set before `Play`, so that a fade-in starts from silence and not from the source's previous
    // volume.
    source.volume = easeInDuration > 0 ? 0 : volumeMod;
    source.Play();
    return easeInDuration > 0 ? FadeVolume(source, volumeMod, easeInDuration).Eased(easeInFunction) : Tween();
}

// Starts from the current volume, so it can take over from a fade that was cut short: one killed
// at 0.4 goes on from 0.4.
Tween AudioManager::FadeVolume(AudioSource& source, float to, float seconds) {
    return source.Animate().Number(source.volume, to, seconds,
                                   [&source](float volume) { source.volume = volume; });
}

void AudioManager::PlayMusic(const AudioClip& clip, float volumeMod, float fadeInDuration) {
    StopMusic();
    loopSource_->clip = clip;
    // Kept so that `StopMusic` can end the fade-in if the music is stopped or replaced early.
    musicFade_ = PlayAudioSource(*loopSource_, volumeMod, SoundType::Music, 0, fadeInDuration);
    Api::LogDebug("PlayMusic() just started playing LoopAudioSource - {}", loopSource_->Self().name);
}

void AudioManager::StopMusic() {
    // Must come before the volume is zeroed, since a running fade would raise it again.
    musicFade_.Kill();
    loopSource_->Stop();
    loopSource_->volume = 0;
}

void AudioManager::ToggleMusic(bool enable, bool saveSettings) {
    GameControllerScript::Inst->GlobalSettingsLd.MusicEnabled = musicEnabled_ = enable;
    ApplySwitches(saveSettings);
}

void AudioManager::ToggleSoundEffects(bool enable, bool saveSettings) {
    GameControllerScript::Inst->GlobalSettingsLd.SoundEffectsEnabled = effectsEnabled_ = enable;
    ApplySwitches(saveSettings);
}

// Works through `mute` and leaves the volumes alone, so running fades are not disturbed and
// switching back on needs no restored level.
void AudioManager::ApplySwitches(bool saveSettings) {
    loopSource_->mute = !musicEnabled_;
    oneShotSource_->mute = !effectsEnabled_;
    DropDestroyed(otherSources_);
    for (const auto& source : otherSources_) source->mute = !effectsEnabled_;
    DropDestroyed(sequences_);
    // Sequences go by their own type: with music off and effects on, an effect layer stays audible
    // while music and ambience layers are muted.
    for (const auto& sequence : sequences_) sequence->SetMute(!IsEnabled(sequence->SoundSequenceData.Type));
    if (saveSettings) GlobalSettingsLoader::SaveGlobalSettings();
}

void AudioManager::AddOtherAudioSource(AudioSource& source) {
    DropDestroyed(otherSources_);
    otherSources_.emplace_back(source);
    // The switches are applied only when one changes, so a newcomer has to take the present state
    // here.
    source.mute = !effectsEnabled_;
}

void AudioManager::StartSoundComposition(const SoundCompositionData& composition) {
    StopMusic();
    Api::LogDebug("StartSoundComposition() just stopped LoopAudioSource - {}", loopSource_->Self().name);
    std::vector<std::string> media;
    // Layers may share a clip, which is then listed once. The preload must know the whole list,
    // because it drops the clips that are not on it.
    for (const SoundSequenceData& sequence : composition.Sequences) {
        if (std::ranges::count(media, sequence.Media) == 0) media.push_back(sequence.Media);
    }
    GameAssetsScript::Inst->PreloadEpisodeAudioClips(media);
    for (const SoundSequenceData& sequence : composition.Sequences) StartSoundSequence(sequence);
}

SoundSequenceScript& AudioManager::StartSoundSequence(const SoundSequenceData& sequence) {
    auto& script = Template::Named("audio/SoundSequence").Instantiate<SoundSequenceScript>();
    // `InitSoundSequence` reads the record, so it must be set first. Being in the list lets the
    // sequence hear of a clip that arrives later.
    script.SoundSequenceData = sequence;
    sequences_.emplace_back(script);
    script.InitSoundSequence();
    return script;
}

void AudioManager::StopAllSoundCompositions() {
    DropDestroyed(sequences_);
    // The list is emptied first, so a sequence that is still fading out can't be started again by
    // a late clip.
    for (const auto& sequence : std::exchange(sequences_, {}))
        sequence->StopPlaying(/*destroySequence=*/true);
}

void AudioManager::OnAudioClipLoaded(const std::string& identifier) {
    DropDestroyed(sequences_);
    for (const auto& sequence : sequences_) {
        if (sequence->SoundSequenceData.Media == identifier) sequence->InitSoundSequence();
    }
}

}  // namespace VEY::Brackwell
