#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/audio/Sounds.h"
#include "engine/Engine.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

class SoundSequenceScript;
struct SoundCompositionData;
struct SoundSequenceData;

/// Plays every sound of the game: effects, the map's music, and the episodes' compositions.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Inst;

    /// The short way: `AudioManager::PlayEffect(Sounds_Card_Flip, 0.5f);`
    static void PlayEffect(const AudioClip& clip, float volumeMod = 1);
    static void PlayEffectDelayed(const AudioClip& clip, float volumeMod, float secondsDelay);

    /// The same clip is not started twice within 40 ms.
    void PlaySingle(const AudioClip& clip, float volumeMod, SoundType soundType);
    void PlaySingleDelayed(const AudioClip& clip, float volumeMod, SoundType soundType, float secondsDelay);
    /// Starts a source of the caller's own. Returns its fade-in, if it has one.
    Tween PlayAudioSource(AudioSource& source, float volumeMod, SoundType soundType, float panning = 0,
                          float easeInDuration = 0, Ease easeInFunction = kDefaultEase);
    static Tween FadeVolume(AudioSource& source, float to, float seconds);
    /// Loops until a composition starts.
    void PlayMusic(const AudioClip& clip, float volumeMod, float fadeInDuration);
    /// The music's source.
    AudioSource& LoopAudioSource() const { return *loopSource_; }

    void ToggleMusic(bool enable, bool saveSettings);
    void ToggleSoundEffects(bool enable, bool saveSettings);
    bool IsMusicEnabled() const { return musicEnabled_; }
    bool IsSoundEffectsEnabled() const { return effectsEnabled_; }
    /// Music and ambience follow the music switch.
    bool IsEnabled(SoundType type) const {
        return type == SoundType::Effect ? effectsEnabled_ : musicEnabled_;
    }
    /// Has a component's own source follow the effects switch, from now on and for as long as it lives.
    void AddOtherAudioSource(AudioSource& source);

    /// Stops the music. The sequences end with the scene.
    void StartSoundComposition(const SoundCompositionData& composition);
    SoundSequenceScript& StartSoundSequence(const SoundSequenceData& sequence);
    void StopAllSoundCompositions();
    void OnAudioClipLoaded(const std::string& identifier);

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

    void StopMusic();
    void ApplySwitches(bool saveSettings);

    Ref<AudioSource> loopSource_;
    Ref<AudioSource> oneShotSource_;
    std::vector<Ref<AudioSource>> otherSources_;
    /// Of all running compositions.
    std::vector<Ref<SoundSequenceScript>> sequences_;
    /// When each clip was last started as a one-shot.
    std::map<std::string, double> activeSingles_;
    Tween musicFade_;
    bool musicEnabled_ = true;
    bool effectsEnabled_ = true;
};

}  // namespace VEY::Brackwell
