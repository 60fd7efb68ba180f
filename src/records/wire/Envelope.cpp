#include <fmt/format.h>
#include <lz4.h>
#include <pthread.h>

#include <memory>
#include <optional>

#include "records/Serializer.h"
#include "records/wire/Reader.h"
#include "records/wire/Writer.h"

namespace VEY::Brackwell {
namespace {

constexpr std::size_t kShortestEnveloped = 64;
constexpr std::uint8_t kLz4Extension = 99;
constexpr std::uint32_t kPlainLengthSize = 5;

// The LZ4 bound for 65,536 bytes: most payloads open into one reused buffer.
constexpr std::size_t kScratchSize = 65'809;

// Each further byte of a block lengthens a match by this much at most.
constexpr std::size_t kGreatestExpansion = 255;

// The block format's own figures: a length of 15 in a token goes on in the bytes that follow, as long as they
// are 255; a match is 4 bytes longer than it says; the last 5 plain bytes are literals, and no match starts
// within the last 12.
constexpr std::size_t kLengthGoesOn = 15;
constexpr std::uint8_t kLengthByteGoesOn = 255;
constexpr std::size_t kShortestMatch = 4;
constexpr std::size_t kLastLiterals = 5;
constexpr std::size_t kLastMatchStart = 12;

/// Where, from its start, a block that LZ4 would not open stops making sense: at the sequence whose length
/// goes past the plain size, at a distance that reaches back before the start, or at the block's end when it
/// ends too soon. LZ4 itself says only that the block failed.
std::size_t BreakInBlock(ByteView block, std::size_t plainSize) {
    std::size_t in = 0;
    std::size_t out = 0;
    const auto length = [&](std::size_t given) -> std::optional<std::size_t> {
        if (given != kLengthGoesOn) return given;
        while (in < block.size()) {
            const std::uint8_t more = block[in++];
            given += more;
            if (more != kLengthByteGoesOn) return given;
        }
        return std::nullopt;
    };
    while (in < block.size()) {
        const std::size_t sequence = in;
        const std::uint8_t token = block[in++];
        const std::optional<std::size_t> literals = length(token >> 4);
        if (!literals || *literals > block.size() - in) return block.size();
        if (*literals > plainSize - out) return sequence;
        in += *literals;
        out += *literals;
        if (in == block.size()) return out == plainSize ? sequence : block.size();
        if (block.size() - in < 2) return block.size();

        const std::size_t distance = block[in] | block[in + 1] << 8;
        if (distance == 0 || distance > out) return in;
        in += 2;
        const std::optional<std::size_t> match = length(token & 0x0f);
        if (!match) return block.size();
        if (out + kLastMatchStart > plainSize || out + kShortestMatch + *match + kLastLiterals > plainSize)
            return sequence;
        out += kShortestMatch + *match;
    }
    return block.size();
}

void DeleteScratch(void* scratch) {
    std::unique_ptr<Bytes>(static_cast<Bytes*>(scratch)).reset();
}

/// The calling thread's own buffer, kept by a thread key rather than `thread_local`: registering that one's
/// clean-up takes the loader's lock, and so waits for any library being loaded meanwhile, as the graphics
/// driver is while the game starts.
Bytes& ThreadScratch() {
    static const pthread_key_t key = [] {
        pthread_key_t made{};
        if (pthread_key_create(&made, DeleteScratch) != 0) throw std::bad_alloc();
        return made;
    }();
    if (void* kept = pthread_getspecific(key)) return *static_cast<Bytes*>(kept);
    auto scratch = std::make_unique<Bytes>(kScratchSize);
    if (pthread_setspecific(key, scratch.get()) != 0) throw std::bad_alloc();
    return *scratch.release();  // the key owns it now
}

}  // namespace

Bytes Envelop(Bytes plain) {
    if (plain.size() < kShortestEnveloped) return plain;
    if (plain.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("The record is too large for an envelope");

    const auto plainSize = static_cast<std::int32_t>(plain.size());
    std::string block(LZ4_compressBound(plainSize), '\0');
    block.resize(
        LZ4_compress_default(AsText(plain).data(), block.data(), plainSize, static_cast<int>(block.size())));

    Wire::Writer out;
    out.Coded(Wire::kExtension32, static_cast<std::uint32_t>(kPlainLengthSize + block.size()));
    out.Byte(kLz4Extension);
    out.Coded(Wire::kInt32, plainSize);
    out.Raw(AsBytes(block));
    return std::move(out).Finish();
}

ByteView PlainWithin(ByteView payload, Bytes& large, std::size_t largest) {
    Wire::Reader in(payload);
    if (!in.TakeExtensionHeader(kLz4Extension)) {
        if (payload.size() > largest)
            throw TooLargeError(fmt::format("a record of {} bytes", payload.size()));
        return payload;
    }

    const std::size_t lengthOffset = in.Offset();
    const auto plainSize = in.Integer<std::int32_t>();
    const std::string_view block = AsText(in.Rest());
    if (plainSize < 0 || block.size() > LZ4_MAX_INPUT_SIZE ||
        static_cast<std::size_t>(plainSize) > block.size() * kGreatestExpansion) {
        Wire::Reader::Fail(
            fmt::format("a length that a block of {} bytes can reach, not {},", block.size(), plainSize),
            lengthOffset);
    }

    const auto size = static_cast<std::size_t>(plainSize);
    if (size > largest) throw TooLargeError(fmt::format("an envelope of {} plain bytes", size));

    Bytes& scratch = ThreadScratch();
    if (size > scratch.size()) large.resize(size);
    const std::span<std::uint8_t> plain = std::span(size > scratch.size() ? large : scratch).first(size);
    // This also fails unless the block is used up to its last byte.
    const int expanded = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(plain.data()),
                                             static_cast<int>(block.size()), plainSize);
    if (expanded != plainSize) {
        throw DecodeError(
            fmt::format("expected an LZ4 block of {} plain bytes from offset {}, broken at offset {}",
                        plainSize, in.Offset(), in.Offset() + BreakInBlock(in.Rest(), size)));
    }
    return plain;
}

}  // namespace VEY::Brackwell
