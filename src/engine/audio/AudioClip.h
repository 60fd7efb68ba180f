#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace VEY {

/// A sound, still encoded as Ogg Vorbis. Copies are cheap and share it; the default is no sound.
class AudioClip {
public:
    AudioClip() = default;
    /// The built-in "resources/sounds/<name>.ogg". Throws when it is missing or damaged.
    static AudioClip Named(std::string_view name);
    /// Throws when the bytes are not Ogg Vorbis.
    static AudioClip FromBytes(std::string name, std::span<const std::uint8_t> ogg);

    explicit operator bool() const { return data_ != nullptr; }
    /// Empty, and 0 seconds, for no sound.
    const std::string& Name() const;
    float Length() const;
    /// The file's content, for an output. It lives as long as any copy of the clip does.
    std::shared_ptr<const std::string> Encoded() const;

    friend bool operator==(const AudioClip&, const AudioClip&) = default;

private:
    struct Data;
    AudioClip(std::string name, std::string ogg);

    std::shared_ptr<const Data> data_;
};

void Parse(std::string_view name, AudioClip& clip);

}  // namespace VEY
