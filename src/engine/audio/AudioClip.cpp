/*
 * Holds Ogg Vorbis sounds in memory and finds their length from the page headers, without decoding
 * any audio. Creating a clip walks the pages and throws if the stream is cut short, so a clip with
 * data also has a length. Named() keeps the built-in sounds in a service of the world, and copies
 * of a clip share one block of data. A default clip has no data and answers with an empty name,
 * length 0 and null bytes.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <map>
#include <ranges>

#include "engine/core/World.h"

namespace VEY {
namespace {

// Places in the header of an Ogg page, and in the Vorbis packet that opens a stream.
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kSampleCountAt = 6;
constexpr std::size_t kPageHeaderSize = 27;
// Before the rate come the packet type, "vorbis", a version of four bytes and one byte for the
// channels: 1 + 6 + 4 + 1.
constexpr std::size_t kSampleRateAt = 12;
constexpr int kEndOfStream = 4;

struct BuiltInClips : Service {
    std::map<std::string, AudioClip, std::less<>> byName;
};

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // The last byte weighs most, so the bytes are taken from the back: 44 AC 00 00 gives 0xAC44 =
    // 44100. The cast keeps bytes above 127 from turning negative.
    for (const char byte : bytes | std::views::reverse) value = value << 8 | std::uint8_t(byte);
    return value;
}

struct Page {
    std::string_view header;
    std::string_view body;
};

// Cuts one page off the front of `stream`; on failure the stream is left as it was.
std::optional<Page> TakePage(std::string_view& stream) {
    if (stream.size() < kPageHeaderSize || !stream.starts_with("OggS")) return std::nullopt;
    // The last fixed byte counts the segments, and one size byte for each follows. Three segments
    // of 255, 255 and 10 make a header of 30 bytes and a body of 520.
    const std::size_t headerSize = kPageHeaderSize + std::uint8_t(stream[kPageHeaderSize - 1]);
    const std::string_view header = stream.substr(0, headerSize);
    std::size_t bodySize = 0;
    for (const char segment : header.substr(kPageHeaderSize)) bodySize += std::uint8_t(segment);
    if (stream.size() < headerSize + bodySize) return std::nullopt;

    const Page page{header, stream.substr(headerSize, bodySize)};
    stream.remove_prefix(headerSize + bodySize);
    return page;
}

// The first page gives the sample rate, and the last the number of samples.
std::optional<float> MeasureSeconds(std::string_view stream) {
    std::optional<Page> page = TakePage(stream);
    if (!page || page->body.size() < kSampleRateAt + 4 || !page->body.starts_with("\1vorbis")) return {};
    const std::uint64_t rate = LittleEndian(page->body.substr(kSampleRateAt, 4));

    while (page && !(page->header[kFlagsAt] & kEndOfStream)) page = TakePage(stream);
    // There is no page here if the data ended before a page marked as the last.
    if (!page || rate == 0) return {};
    // 88200 samples at a rate of 44100 give 2 seconds.
    return static_cast<float>(LittleEndian(page->header.substr(kSampleCountAt, 8))) /
           static_cast<float>(rate);
}

}  // namespace

struct AudioClip::Data {
    std::string name;
    std::string ogg;
    float seconds;
};

AudioClip::AudioClip(std::string name, std::string ogg) {
    const std::optional<float> seconds = MeasureSeconds(ogg);
    if (!seconds) throw std::runtime_error(fmt::format("The sound \"{}\" is not whole Ogg Vorbis", name));
    data_ = std::make_shared<Data>(Data{std::move(name), std::move(ogg), *seconds});
}

AudioClip AudioClip::Named(std::string_view name) {
    auto& clips = World::Use<BuiltInClips>().byName;
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    // If reading or measuring throws, nothing is cached, and the next call tries again.
    const AudioClip clip(std::string(name),
                         World::Current().ReadResource(fmt::format("sounds/{}.ogg", name)));
    clips.emplace(name, clip);
    return clip;
}

AudioClip AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> ogg) {
    return {std::move(name), std::string(ogg.begin(), ogg.end())};
}

const std::string& AudioClip::Name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

float AudioClip::Length() const {
    return data_ ? data_->seconds : 0;
}

std::shared_ptr<const std::string> AudioClip::Encoded() const {
    if (!data_) return nullptr;
    // The pointer leads to the bytes but shares ownership of the whole data, so they stay valid
    // after the clip is gone.
    return {data_, &data_->ogg};
}

void Parse(std::string_view name, AudioClip& clip) {
    clip = name.empty() ? AudioClip() : AudioClip::Named(name);
}

}  // namespace VEY
