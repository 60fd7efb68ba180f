/*
 * Finds a picture's size by stepping through the blocks of its file, with the format chosen by the
 * first bytes. Numbers are read through BigEndian, which throws when they would reach past the
 * end, so the walks cannot run on beyond a truncated file. Both readers also require the closing
 * block or marker, not just the size.
 */
#include "engine/graphics/PictureSize.h"

#include <stdexcept>
#include <string_view>

namespace VEY {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

[[noreturn]] void ThrowCutShort() {
    throw std::runtime_error("The picture is cut short");
}

std::size_t BigEndian(std::string_view file, std::size_t at, std::size_t length) {
    if (at + length > file.size()) ThrowCutShort();
    std::size_t value = 0;
    for (const unsigned char byte : file.substr(at, length)) value = value << 8 | byte;
    return value;
}

PictureSize Checked(std::size_t width, std::size_t height) {
    // Compared before narrowing, since a 32-bit size from a PNG may not fit an int.
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
        throw std::runtime_error("The picture has an impossible size");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

PictureSize ReadPng(std::string_view file) {
    // A chunk is its length, its name, its data and a checksum. The first one's data starts with the size.
    constexpr std::size_t kField = 4, kFirstData = kPngSignature.size() + 2 * kField, kLastName = 0x49454e44;
    std::size_t chunk = kPngSignature.size();
    // A step is the data plus 12 bytes for length, name and checksum: 13 bytes of data move
    // `chunk` by 25.
    while (BigEndian(file, chunk + kField, kField) != kLastName)
        chunk += BigEndian(file, chunk, kField) + 3 * kField;
    if (chunk + 3 * kField > file.size()) ThrowCutShort();
    return Checked(BigEndian(file, kFirstData, kField), BigEndian(file, kFirstData + kField, kField));
}

PictureSize ReadJpeg(std::string_view file) {
    // A segment is a marker and a length. That of a frame goes on with the precision, the height and the
    // width.
    constexpr std::size_t kField = 2, kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    // The length counts its own two bytes but not the marker's, hence the extra `kField`: length
    // 16 moves `at` by 18.
    for (std::size_t at = kJpegStart.size();; at += kField + BigEndian(file, at + kField, kField)) {
        const std::size_t marker = BigEndian(file, at, kField);
        if (marker < kBaselineFrame || marker > kProgressiveFrame) continue;
        const std::size_t end = file.rfind(kJpegEnd);
        // Searched from the back, so bytes after the end marker do no harm. One that lies before
        // the frame does not count.
        if (end == std::string_view::npos || end < at) ThrowCutShort();
        // Skips marker, length and the one byte of precision, to `at` + 5. The width follows the
        // height, at `at` + 7.
        const std::size_t heightAt = at + 2 * kField + 1;
        return Checked(BigEndian(file, heightAt + kField, kField), BigEndian(file, heightAt, kField));
    }
}

}  // namespace

PictureSize PictureSize::Read(std::span<const std::uint8_t> file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (text.starts_with(kPngSignature)) return ReadPng(text);
    if (text.starts_with(kJpegStart)) return ReadJpeg(text);
    throw std::runtime_error("The picture is neither a PNG nor a JPEG");
}

}  // namespace VEY
