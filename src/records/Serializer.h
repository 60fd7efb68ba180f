#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Records to MessagePack and back. These work for every record; any other type fails to link, by name.
namespace VEY::Brackwell {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// For bytes that travel in a string, as files and HTTP bodies may.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Bytes that are not the record asked for. The message says what was expected, and at which offset.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An envelope whose content would be larger than the reader allows; it is refused before it is opened.
class TooLargeError : public DecodeError {
public:
    using DecodeError::DecodeError;
};

template <class R>
Bytes Encode(const R& record);

// Nothing for a lone nil; bytes after the record are ignored. Throws DecodeError.
template <class R>
std::optional<R> Decode(ByteView bytes);

// Compresses an encoding into the LZ4 envelope, unless it is shorter than 64 bytes.
Bytes Envelop(Bytes plain);

// The plain encoding within a payload: the payload itself when it is no LZ4 envelope, else the envelope's
// content. That lies in the calling thread's scratch buffer until the thread's next call, or in `large` when
// it does not fit there. Throws DecodeError, or TooLargeError when the content would pass `largest` bytes.
ByteView PlainWithin(ByteView payload, Bytes& large,
                     std::size_t largest = std::numeric_limits<std::size_t>::max());

template <class R>
Bytes EncodeEnveloped(const R& record) {
    return Envelop(Encode(record));
}

// As Decode, for an envelope or a plain encoding. A fault in an envelope's content says that its offset
// counts from the start of the content, which is no place in the payload.
template <class R>
std::optional<R> DecodeEnveloped(ByteView payload) {
    Bytes large;
    const ByteView plain = PlainWithin(payload, large);
    try {
        return Decode<R>(plain);
    } catch (const DecodeError& fault) {
        if (plain.data() == payload.data()) throw;
        throw DecodeError(std::string(fault.what()) + " in the content unpacked from its LZ4 envelope");
    }
}

}  // namespace VEY::Brackwell
