/*
 * Checks music, effects and sound sequences by listening to the game. TakeSounds hands over the
 * names of the clips started since it was last called, so each check covers only the time after
 * the one before, and SetUp empties the list to leave out the sounds of starting up. Volumes and
 * mute flags are read from the audio sources themselves, where a sequence is found through the
 * object named after its clip.
 */
#include "app/audio/AudioManager.h"
#include "app/audio/SoundSequenceScript.h"
#include "game/app/AppTest.h"
#include "play/PlayScript.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public AppTest {
protected:
    void SetUp() override {
        StartAndSettle();
        driver->TakeSounds();
    }

    static AudioManager& Audio() { return *AudioManager::Inst; }
    static SoundSequenceData Bell(SoundType type = SoundType::Ambient) {
        return {.Type = type, .Media = "call_bell", .Volume = 0.5f};
    }
    AudioSource& SourceOf(const std::string& media) const {
        return Find("SoundSequence_" + media).Require<AudioSource>();
    }
    std::vector<std::string> HeardWithin(double seconds) {
        Wait(seconds);
        return driver->TakeSounds();
    }
};

TEST_F(AudioTest, OneClipIsNotStartedTwiceWithinFortyMilliseconds) {
    AudioManager::PlayEffect(Sounds_Card_Flip, 0);  // silent, so it does not count
    std::vector<std::size_t> startsByFrame;
    // The start in frame 0 blocks its twin in the same frame and both calls in frames 1 and 2. By
    // frame 3 the forty milliseconds are over, and again just one of the two is heard.
    for (int frame = 0; frame < 4; ++frame) {
        AudioManager::PlayEffect(Sounds_Card_Flip);
        AudioManager::PlayEffect(Sounds_Card_Flip);
        startsByFrame.push_back(HeardWithin(Driver::kFrameSeconds).size());
    }
    EXPECT_THAT(startsByFrame, ElementsAre(1, 0, 0, 1));

    // The last argument is the delay: nothing sounds up to 0.45 s, and the click comes before 0.55
    // s.
    AudioManager::PlayEffectDelayed(Sounds_UI_Click, 1, 0.5f);
    EXPECT_THAT(HeardWithin(0.45), IsEmpty());
    EXPECT_THAT(HeardWithin(0.1), ElementsAre("Sounds_UI_Click"));
}

TEST_F(AudioTest, EachSwitchMutesItsOwnSources) {
    const auto& ambient = Audio().StartSoundSequence(Bell()).Self().Require<AudioSource>();
    const auto& effect = Audio().StartSoundSequence(Bell(SoundType::Effect)).Self().Require<AudioSource>();
    auto& other = Object::Create("Fuse").Add<AudioSource>();
    Audio().AddOtherAudioSource(other);
    // This source is registered and then destroyed, so the switches below have to cope with an
    // entry whose object is gone.
    Object& gone = Object::Create("Gone");
    Audio().AddOtherAudioSource(gone.Add<AudioSource>());
    gone.Destroy();
    Wait(0.2);
    // The music switch governs the first two, the loop and the ambient sequence; the effects
    // switch governs the last two, the effect sequence and the source added from outside.
    const auto muted = [&] {
        return std::array{Audio().LoopAudioSource().mute, ambient.mute, effect.mute, other.mute};
    };

    Audio().ToggleMusic(false, false);
    EXPECT_THAT(muted(), ElementsAre(true, true, false, false));
    Audio().ToggleMusic(true, false);
    Audio().ToggleSoundEffects(false, false);
    EXPECT_THAT(muted(), ElementsAre(false, false, true, true));

    driver->TakeSounds();
    AudioManager::PlayEffect(Sounds_Card_Flip);
    EXPECT_THAT(HeardWithin(0.1), IsEmpty());
}

TEST_F(AudioTest, MusicFadesInAndACompositionSilencesItForGood) {
    const AudioSource& music = Audio().LoopAudioSource();
    Audio().PlayMusic(Music_Map1, 0.6f, 8);
    EXPECT_EQ(music.volume, 0);
    Wait(8.1);
    EXPECT_FLOAT_EQ(music.volume, 0.6f);

    Audio().PlayMusic(Music_Map1, 0.6f, 8);
    // Even an empty composition stops the music. A fade still running from the call above would
    // lift the volume off 0 during the second that follows.
    Audio().StartSoundComposition({});
    Wait(1);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.volume, 0);
}

TEST_F(AudioTest, ASequenceFadesInOncePlaysItsLoopsAndFadesAway) {
    SoundSequenceData bell = Bell();
    bell.Delay = 1;
    bell.LoopsCount = 2;
    bell.EaseInDuration = bell.EaseOutDuration = 1;
    Audio().StartSoundComposition({.Sequences = {bell}});
    // Held as a Ref because the source is destroyed before the test ends, and the Ref then tests
    // false.
    const Ref<AudioSource> source = SourceOf("call_bell");

    EXPECT_THAT(HeardWithin(0.9), IsEmpty());
    // The delay of 1 s ends within this stretch, so the fade in, itself 1 s long, has run for at
    // most 0.2 s and the volume is still close to 0.
    EXPECT_THAT(HeardWithin(0.3), ElementsAre("AudioClip_call_bell"));
    EXPECT_LT(source->volume, 0.05);
    WaitUntil([&] { return !driver->TakeSounds().empty(); });
    // The second loop starts at full level, since only the first one fades in. The volume of 0.5
    // in the data comes out as 0.7 on the source.
    EXPECT_FLOAT_EQ(source->volume, 0.7f);

    // Timed from the start of the last loop: 1.5 s after the clip's length the source is still
    // there but faint, and 0.7 s later it is gone. No third loop may start meanwhile.
    EXPECT_THAT(HeardWithin(source->clip.Length() + 1.5), IsEmpty());
    ASSERT_TRUE(source);
    EXPECT_LT(source->volume, 0.2);
    Wait(0.7);
    EXPECT_FALSE(source);
}

TEST_F(AudioTest, AStartDelayCountsFromTheStartOfTheLevel) {
    Start("GamePlay");
    Wait(3);
    driver->TakeSounds();
    // With 12 s already played, the start delay of 5 s is over and that sequence sounds at once.
    // The one of 30 s has 18 s to go: silent up to 17.8 s, heard by 18.2 s.
    PlayScript::Inst->PlayTime = 12;
    SoundSequenceData early = Bell(), late = Bell();
    early.StartDelay = 5;
    late.StartDelay = 30;
    early.LoopsCount = late.LoopsCount = 1;
    Audio().StartSoundComposition({.Sequences = {early, late}});

    EXPECT_EQ(HeardWithin(0.2).size(), 1u);
    EXPECT_THAT(HeardWithin(17.6), IsEmpty());
    EXPECT_EQ(HeardWithin(0.4).size(), 1u);
    EXPECT_EQ(reads["audio/call_bell.ogg"], 1);
}

TEST_F(AudioTest, ANewCompositionKeepsSharedClipsAndSurvivesAMissingOne) {
    SoundSequenceData crow = Bell(), missing = Bell();
    crow.Media = "call_crow";
    missing.Media = "no_such_clip";
    Audio().StartSoundComposition({.Sequences = {Bell(), crow}});
    EXPECT_EQ(HeardWithin(0.2).size(), 2u);
    Audio().StopAllSoundCompositions();
    // Stopping removes the sequence objects at once, without a frame in between.
    EXPECT_FALSE(driver->Find("SoundSequence_call_crow"));

    ExpectError("no_such_clip");
    Audio().StartSoundComposition({.Sequences = {missing, Bell()}});
    EXPECT_THAT(HeardWithin(0.2), ElementsAre("AudioClip_call_bell"));
    // The bell is used by both compositions, so its clip is kept and its file read only once. The
    // crow is not in the second one, and its clip is let go.
    EXPECT_EQ(reads["audio/call_bell.ogg"], 1);
    EXPECT_FALSE(Assets().GetEpisodeAudioClip("call_crow"));
}

TEST(SoundSequenceEases, TheContentsNamesAreMatchedExactly) {
    // The number in a name is one less than the power of the curve: Power1 is quadratic and Power4
    // quintic. Case matters, so the two misspelt names and the empty one give no ease.
    const std::pair<const char*, std::optional<Ease>> kEaseByName[] = {
        {"Power0.easeNone", Ease::Linear},  {"Power1.easeIn", Ease::InQuad},
        {"Power2.easeOut", Ease::OutCubic}, {"Power3.easeInOut", Ease::InOutQuart},
        {"Power4.easeIn", Ease::InQuint},   {"power2.easeOut", std::nullopt},
        {"Power2.easeout", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [name, ease] : kEaseByName) {
        EXPECT_EQ(SoundSequenceScript::XmlEaseStringToEase(name), ease) << name;
    }
}

}  // namespace
}  // namespace VEY::Brackwell
