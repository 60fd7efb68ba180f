/*
 * Plays clips through SDL_mixer, which is loaded at run time. OpenSpeakers brings up the library,
 * SDL's audio and the device, and the destructor of Speakers takes the last two down again. A clip
 * either streams as the mixer's single music or becomes a voice, whose samples come from a future
 * shared by all voices of that clip. Start only records a voice: Update gives it a channel once
 * its samples can be had, and drops it when it has ended, so Update has to be called regularly.
 */
#include "engine/backend/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "linking/SharedLibrary.h"

namespace VEY {
namespace {

/// The part of SDL_mixer that the game uses, loaded when the speakers are opened, after the first frame.
struct MixerLibrary {
    // Declared first, since members are initialised in order and the pointers below are looked up
    // in it.
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_Init) init = library.Find("Mix_Init");
    decltype(&Mix_Quit) quit = library.Find("Mix_Quit");
    decltype(&Mix_OpenAudio) openAudio = library.Find("Mix_OpenAudio");
    decltype(&Mix_CloseAudio) closeAudio = library.Find("Mix_CloseAudio");
    decltype(&Mix_AllocateChannels) allocateChannels = library.Find("Mix_AllocateChannels");
    decltype(&Mix_LoadWAV_RW) loadWav = library.Find("Mix_LoadWAV_RW");
    decltype(&Mix_FreeChunk) freeChunk = library.Find("Mix_FreeChunk");
    decltype(&Mix_LoadMUS_RW) loadMusic = library.Find("Mix_LoadMUS_RW");
    decltype(&Mix_FreeMusic) freeMusic = library.Find("Mix_FreeMusic");
    decltype(&Mix_PlayChannelTimed) playChannel = library.Find("Mix_PlayChannelTimed");
    decltype(&Mix_HaltChannel) haltChannel = library.Find("Mix_HaltChannel");
    decltype(&Mix_Playing) playing = library.Find("Mix_Playing");
    decltype(&Mix_Volume) volume = library.Find("Mix_Volume");
    decltype(&Mix_SetPanning) setPanning = library.Find("Mix_SetPanning");
    decltype(&Mix_PlayMusic) playMusic = library.Find("Mix_PlayMusic");
    decltype(&Mix_PlayingMusic) playingMusic = library.Find("Mix_PlayingMusic");
    decltype(&Mix_VolumeMusic) volumeMusic = library.Find("Mix_VolumeMusic");
};

/// Throws `std::runtime_error` when the library cannot be loaded.
const MixerLibrary& Mix() {
    static const MixerLibrary mixer;
    return mixer;
}

constexpr int kSampleRate = 44100;
// 1024 / 44100 is about 23 ms of sound in a buffer.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
// Longer clips would cost a frame to decode, so a thread does it.
constexpr float kLongestDecodedAtOnce = 3;
// The mixer can stream one clip at a time, and cannot pan it.
constexpr float kShortestStreamed = 20;

using Encoded = std::shared_ptr<const std::string>;
using Chunk = std::shared_ptr<Mix_Chunk>;

// Reads the string in place, so the bytes have to outlive the reader.
SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Holds null when the mixer cannot decode the bytes, which Continue checks for.
Chunk Decode(const Encoded& encoded) {
    return {Mix().loadWav(Reader(*encoded), SDL_TRUE), [](Mix_Chunk* chunk) { Mix().freeChunk(chunk); }};
}

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

void SetChannelLevels(int channel, AudioOutput::Levels levels) {
    // Only the far side is lowered: a pan of 0.5 gives 127 on the left and 255 on the right. The
    // pan has to lie within -1 and 1, or the value would fall below 0.
    const auto side = [](float away) { return static_cast<Uint8>(255 * std::min(1.f, 1 - away)); };
    Mix().volume(channel, MixerVolume(levels.gain));
    Mix().setPanning(channel, side(levels.pan), side(-levels.pan));
}

class Speakers final : public AudioOutput {
public:
    ~Speakers() override {
        Mix().haltChannel(-1);
        stream_.reset();
        // Voices and cache go before the device closes. Letting go of the last future of a decode
        // that is still on a thread waits for it to end, so none calls the mixer after it is shut.
        voices_.clear();
        decoded_.clear();
        Mix().closeAudio();
        Mix().quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(VoiceId id, const AudioClip& clip, bool loop, Levels levels) override {
        if (clip.Length() >= kShortestStreamed && levels.pan == 0 && !Mix().playingMusic()) {
            StartStream(id, clip.Encoded(), loop, levels);
        } else {
            voices_[id] = {Decoded(clip), loop, levels};
        }
    }

    void Adjust(VoiceId id, Levels levels) override {
        // A stream takes the gain alone; a pan given to it after its start is not heard.
        if (stream_ && stream_->id == id) Mix().volumeMusic(MixerVolume(levels.gain));
        const auto voice = voices_.find(id);
        if (voice == voices_.end()) return;
        // Kept even without a channel, since Continue applies them when the voice begins.
        voice->second.levels = levels;
        if (voice->second.channel) SetChannelLevels(*voice->second.channel, levels);
    }

    void Stop(VoiceId id) override {
        if (stream_ && stream_->id == id) stream_.reset();
        const auto voice = voices_.extract(id);
        // The extracted voice lives to the end of this method, so its samples are still held while
        // the channel is halted.
        if (voice && voice.mapped().channel) Mix().haltChannel(*voice.mapped().channel);
    }

    void Update() override {
        for (auto voice = voices_.begin(); voice != voices_.end();) {
            voice = Continue(voice->second) ? std::next(voice) : voices_.erase(voice);
        }
        // Drops the samples of clips whose bytes are gone. A voice still playing one keeps them
        // through its own future.
        std::erase_if(decoded_, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    struct Voice {
        std::shared_future<Chunk> chunk;
        bool loop = false;
        Levels levels;
        std::optional<int> channel;
    };
    struct Stream {
        VoiceId id;
        Encoded encoded;
        // Declared after the bytes so that it is destroyed before them, as the mixer reads from
        // them while it streams.
        std::shared_ptr<Mix_Music> music;
    };

    void StartStream(VoiceId id, const Encoded& encoded, bool loop, Levels levels) {
        // Emptied first, because assigning over a live stream would replace its members in order
        // and let the old bytes go before the music that reads them.
        stream_.reset();
        stream_ = {id, encoded, {Mix().loadMusic(Reader(*encoded), SDL_TRUE), [](Mix_Music* music) {
                                     Mix().freeMusic(music);
                                 }}};
        Mix().volumeMusic(MixerVolume(levels.gain));
        // Here the number counts plays, so 1 is once; in playChannel it counts repeats after the
        // first, so there 0 is once.
        if (stream_->music) Mix().playMusic(stream_->music.get(), loop ? -1 : 1);
    }

    std::shared_future<Chunk> Decoded(const AudioClip& clip) {
        const std::weak_ptr encoded = clip.Encoded();
        std::shared_future<Chunk>& chunk = decoded_[encoded];
        if (chunk.valid()) return chunk;
        // The task holds the bytes only while it runs, so that they can expire with the clip.
        const auto decode = [bytes = clip.Encoded()]() mutable { return Decode(std::exchange(bytes, {})); };
        chunk = std::async(clip.Length() > kLongestDecodedAtOnce ? std::launch::async : std::launch::deferred,
                           decode);
        return chunk;
    }

    // Starts a voice whose samples have arrived. False once it has ended, or cannot be played.
    bool Continue(Voice& voice) {
        if (voice.channel) return Mix().playing(*voice.channel);
        // A deferred decode answers `deferred`, not `timeout`, so it passes here and runs on this
        // thread in the first get() below.
        if (voice.chunk.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return true;

        voice.channel = FreeChannel();
        // With every channel taken the voice is dropped rather than kept waiting, and a deferred
        // decode is not run for it.
        if (!voice.channel || !voice.chunk.get()) return false;
        // Before playing, since a channel keeps the volume of the voice that had it last.
        SetChannelLevels(*voice.channel, voice.levels);
        return Mix().playChannel(*voice.channel, voice.chunk.get().get(), voice.loop ? -1 : 0, -1) >= 0;
    }

    // Goes by the voices, not the mixer: a channel whose sound has ended stays taken until Update
    // erases its voice.
    std::optional<int> FreeChannel() const {
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto holds = [channel](const auto& entry) { return entry.second.channel == channel; };
            if (std::ranges::none_of(voices_, holds)) return channel;
        }
        return std::nullopt;
    }

    // Keyed by the owner of the bytes, an order that holds even after they expire, so that expired
    // entries can still be found and erased.
    std::map<std::weak_ptr<const std::string>, std::shared_future<Chunk>, std::owner_less<>> decoded_;
    std::map<VoiceId, Voice> voices_;
    std::optional<Stream> stream_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    try {
        Mix();
    } catch (const std::runtime_error& missing) {
        Log::Write(Severity::Warning, fmt::format("No sound: {}", missing.what()));
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // A failure here undoes SDL's audio by hand, since there is no Speakers yet whose destructor
    // would.
    if (Mix().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix().init(MIX_INIT_OGG);
    Mix().allocateChannels(kChannels);
    return std::make_unique<Speakers>();
}

}  // namespace VEY
