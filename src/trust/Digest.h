#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VEY::Trust {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t kDigestSize = 32;
using Digest = std::array<std::uint8_t, kDigestSize>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// SHA-256 over the pieces, one after the other.
Digest Sha256(std::initializer_list<ByteView> pieces);

// Equality in a time that does not tell where the two differ.
bool ConstantTimeEqual(ByteView first, ByteView second);

// The form of messages and save files: SHA-256 over `key` and `payload`, followed by `payload`.
Bytes Sign(std::string_view key, ByteView payload);

// The payload within `message`; nothing if that is too short or was not signed with `key`.
std::optional<ByteView> Verify(std::string_view key, ByteView message);

// Bytes that nobody can guess, for keys and ids. The game's own chance comes from its seed instead.
Bytes RandomBytes(std::size_t count);

std::string ToHex(ByteView bytes);

}  // namespace VEY::Trust
