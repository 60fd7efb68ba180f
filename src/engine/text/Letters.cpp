/*
 * Turns UTF-8 text into letters, each with its code, its byte in the source and the style in force
 * there, and turns single codes back into bytes. ReadLetters eats the text from the front: in
 * markup it first offers the rest to OpenTags, and what is no known tag is decoded by TakeCode.
 * Each step takes at least one byte, so broken text ends the loop too.
 */
#include "engine/text/Letters.h"

#include <bit>

#include "engine/templates/Properties.h"

namespace VEY {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCode = 0x10ffff;
constexpr unsigned kTrailMark = 0x80, kTrailMask = 0x3f, kTrailBits = 6;

char32_t TakeCode(std::string_view& rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    // The leading ones of the first byte give the length. For C3 A9 that is 2: C3 keeps its low
    // bits, 3, and 3 * 64 + 0x29 makes 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned trail = rest.empty() ? 0 : static_cast<unsigned char>(rest.front());
        // A byte that does not fit is left in place, to be read as the start of the next letter.
        // An early end counts as 0 and fails here too.
        if ((trail & ~kTrailMask) != kTrailMark) return kReplacement;
        code = code << kTrailBits | (trail & kTrailMask);
        rest.remove_prefix(1);
    }
    return code <= kLastCode ? code : kReplacement;
}

bool TakePrefix(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& rest) {
    std::string_view inside = rest;
    if (!TakePrefix(inside, "<color=#")) return {};
    const std::size_t digits = inside.find_first_not_of("0123456789abcdefABCDEF");
    // When nothing follows the digits, the position is npos, which ends the test before it is used
    // as an index.
    if ((digits != 6 && digits != 8) || inside[digits] != '>') return {};

    Color color;
    Parse("#" + std::string(inside.substr(0, digits)), color);
    rest = inside.substr(digits + 1);
    return color;
}

struct OpenTags {
    bool TakeTag(std::string_view& rest) {
        if (const std::optional<Color> color = TakeColorTag(rest)) {
            colors.push_back(color);
        } else if (TakePrefix(rest, "</color>")) {
            // The bottom entry, no colour, has to stay for ReadLetters to look at; a surplus
            // closing tag is swallowed.
            if (colors.size() > 1) colors.pop_back();
        } else if (TakePrefix(rest, "<b>")) {
            bold = true;
        } else if (TakePrefix(rest, "</b>")) {
            bold = false;
        } else {
            return false;
        }
        return true;
    }

    std::vector<std::optional<Color>> colors{std::nullopt};
    bool bold = false;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view source, bool isMarkup) {
    std::vector<Letter> letters;
    OpenTags tags;
    for (std::string_view rest = source; !rest.empty();) {
        if (isMarkup && tags.TakeTag(rest)) continue;
        // Taken before TakeCode moves on. Tags count, so a letter right after an opening bold tag
        // at the start is at byte 3.
        const std::size_t byte = source.size() - rest.size();
        letters.push_back({TakeCode(rest), byte, tags.colors.back(), tags.bold});
    }
    return letters;
}

std::string ToUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, 0);
    for (int i = length - 1; i > 0; --i, code >>= kTrailBits)
        bytes[i] = static_cast<char>(kTrailMark | (code & kTrailMask));
    // The shift leaves as many ones on top as there are bytes: 0xff00 >> 2 ends in 0xC0, which
    // with the 3 left over from 0xE9 gives 0xC3.
    bytes[0] = static_cast<char>(0xff00u >> length | code);
    return bytes;
}

}  // namespace VEY
