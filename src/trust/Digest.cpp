/*
 * Builds and checks messages that carry their SHA-256 digest in front, on top of OpenSSL. Sign and
 * Verify feed the key and the payload to Sha256 in the same order, and must go on doing so for old
 * messages to verify. A failing library call throws instead of returning a wrong result.
 */
#include "trust/Digest.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace VEY::Trust {
namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The system's cryptography library failed");
}

}  // namespace

Digest Sha256(std::initializer_list<ByteView> pieces) {
    // Owned, so that the context is freed when a later Require throws.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1);
    for (const ByteView piece : pieces)
        Require(EVP_DigestUpdate(context.get(), piece.data(), piece.size()) == 1);
    Digest digest;
    Require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr) == 1);
    return digest;
}

bool ConstantTimeEqual(ByteView first, ByteView second) {
    // The sizes are compared first because the comparison reads the same number of bytes from
    // both.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

Bytes Sign(std::string_view key, ByteView payload) {
    Bytes message(kDigestSize + payload.size());
    const auto afterDigest = std::ranges::copy(Sha256({AsBytes(key), payload}), message.begin()).out;
    std::ranges::copy(payload, afterDigest);
    return message;
}

std::optional<ByteView> Verify(std::string_view key, ByteView message) {
    // Must precede the split, since a subspan may not start past the end. Exactly 32 bytes pass
    // here and leave an empty payload.
    if (message.size() < kDigestSize) return std::nullopt;
    const ByteView payload = message.subspan(kDigestSize);
    if (!ConstantTimeEqual(message.first(kDigestSize), Sha256({AsBytes(key), payload}))) return std::nullopt;
    // A view into `message`, which must outlive it.
    return payload;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

std::string ToHex(ByteView bytes) {
    // Two digits for each byte, so 10 gives "0a" and a digest gives 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace VEY::Trust
