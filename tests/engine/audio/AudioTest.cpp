/*
 * Checks sound on two levels. Most tests drive an AudioSource frame by frame in the stepped world
 * and read from a SoundRecorder, set as the mixer's output, the names of the clips that became
 * audible. The speaker test goes round that recorder: it opens real speakers on SDL's disk driver,
 * which writes raw samples to a file, and compares the loudness of the two sides.
 */
#include <thread>

#include "engine/StageTest.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundRecorder.h"
#include "engine/backend/Speakers.h"

namespace VEY {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEffect = "Sounds_Card_Flip";
constexpr const char* kMusic = "Music_Map1";

class AudioTest : public StageTest {
protected:
    // The mixer outlives the fixture, so the pointer is cleared in the destructor body, which runs
    // before the recorder is destroyed.
    AudioTest() { Mixer::Main().output = &recorder; }
    ~AudioTest() override { Mixer::Main().output = nullptr; }

    // Plays through the real mixer into a file until something is heard, and gives each side's peak.
    std::array<int, 2> Listen(const char* name, float pan) {
        // Lies in the test's own folder, which CoreTest's destructor deletes.
        const std::filesystem::path file = folder / "heard.raw";
        // Both variables must be set before OpenSpeakers, since SDL reads them when it opens the
        // audio device.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
        const std::unique_ptr<AudioOutput> speakers = OpenSpeakers();
        speakers->Start(1, AudioClip::Named(name), true, {.gain = 1, .pan = pan});

        std::array<int, 2> peaks{};
        // Gives up after 2000 waits of 10 ms, about 20 seconds, so silence fails the test instead
        // of hanging it.
        for (int tries = 0; tries < 2000 && std::ranges::max(peaks) < 100; ++tries) {
            speakers->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream heard(file, std::ios::binary);
            // The file grows while it is read, so each try starts again at its beginning. Samples
            // come as interleaved left and right pairs, and a half-written pair at the end fails
            // the read and ends the loop.
            for (std::int16_t pair[2]; heard.read(reinterpret_cast<char*>(pair), sizeof pair);) {
                for (const int side : {0, 1}) peaks[side] = std::max<int>(peaks[side], pair[side]);
            }
        }
        return peaks;
    }

    SoundRecorder recorder;
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, RefusesWhatIsNotAWholeSound) {
    EXPECT_THROW(AudioClip::Named("Sounds_Nothing"), std::runtime_error);
    const std::string& ogg = *AudioClip::Named(kEffect).Encoded();
    const std::vector<std::uint8_t> bytes(ogg.begin(), ogg.end());
    EXPECT_THAT(AudioClip::FromBytes("copy", bytes).Length(),
                testing::AllOf(testing::Gt(0.02f), testing::Lt(2)));
    // Cuts the sound to 0, 7, 14 and so on bytes, always short of the whole, so both the empty
    // input and a cut in the middle must be refused.
    for (std::size_t size = 0; size < bytes.size(); size += 7) {
        EXPECT_THROW(AudioClip::FromBytes("cut", std::span(bytes).first(size)), std::runtime_error) << size;
    }
}

// A delay of 1 s is 60 frames: silent after 59, heard on the 60th. For a clip of 0.5 s, 29 further
// frames leave it playing and 2 more carry it past its end.
TEST_F(AudioTest, PlaysAfterItsDelayAndForItsLengthInGameTime) {
    source.clip = AudioClip::Named(kEffect);
    source.Play(1);
    Frames(59);
    EXPECT_THAT(recorder.TakeHeard(), IsEmpty());
    Frames(1);
    EXPECT_THAT(recorder.TakeHeard(), ElementsAre(kEffect));
    Frames(static_cast<int>(source.clip.Length() * 60) - 1);
    EXPECT_TRUE(source.IsPlaying());
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndAMutedLoopGoesOnUntilItsObjectEnds) {
    source.clip = AudioClip::Named(kEffect);
    source.loop = source.mute = true;
    source.Play();
    // Ten seconds, several times the clip's length, so without the loop it would have ended long
    // before it is unmuted.
    Frames(600);
    EXPECT_THAT(recorder.TakeHeard(), IsEmpty());

    source.mute = false;
    source.PlayOneShot(AudioClip::Named(kMusic));
    source.PlayOneShot(AudioClip::Named(kMusic));
    Frames(1);
    EXPECT_THAT(recorder.TakeHeard(), ElementsAre(kEffect, kMusic, kMusic));

    source.Self().Destroy();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheSpeakersPlayEffectsAndMusicOnTheirSide) {
    using testing::Ge;
    EXPECT_THAT(Listen(kEffect, -1), ElementsAre(Ge(100), 0));
    // Listening stops once either side reaches 100, so in the middle the other side need only have
    // sounded at all.
    EXPECT_THAT(Listen(kMusic, 0), ElementsAre(Ge(1), Ge(1)));
    EXPECT_THAT(Listen(kMusic, 1), ElementsAre(0, Ge(100)));

    // A driver that SDL does not know gives a null pointer, not an exception.
    setenv("SDL_AUDIODRIVER", "no such device", true);
    EXPECT_EQ(OpenSpeakers(), nullptr);
}

}  // namespace
}  // namespace VEY
