/*
 * Turns attribute text into values and keeps track of which parts of a template were used. A
 * `Parse` that refuses its text throws `std::invalid_argument` without a place; `Properties::Fail`
 * throws a `TemplateError` that names one. `Take` and `Elements` mark what they hand out as read,
 * so whatever is not asked for stays unmarked. Without an element, both find nothing.
 */
#include "engine/templates/Properties.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/templates/Element.h"

namespace VEY {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// Refuses leftovers, so `12a`, an empty text and a leading space all fail. `value` may have
// changed even then: `12a` leaves 12 in it.
template <class Number, class... Format>
bool ReadWhole(std::string_view text, Number& value, Format... format) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, format...);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Refuse(text, "true or false");
    value = text == "true";
}

void Parse(std::string_view text, int& value) {
    if (!ReadWhole(text, value)) Refuse(text, "a whole number");
}

void Parse(std::string_view text, float& value) {
    constexpr std::string_view kPixels = "px";
    const bool inPixels = text.ends_with(kPixels);
    const std::string_view digits = inPixels ? text.substr(0, text.size() - kPixels.size()) : text;
    // `from_chars` accepts `inf` and `nan`, hence the second test.
    if (!ReadWhole(digits, value) || !std::isfinite(value)) Refuse(text, "a number");
    if (inPixels) value = Px(value);
}

void Parse(std::string_view text, std::string& value) {
    value = text;
}

void Parse(std::string_view text, Vec2& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty() || words.size() > 2) Refuse(text, "one or two numbers");
    // A single word is both front and back: `3` gives (3, 3).
    Parse(words.front(), value.x);
    Parse(words.back(), value.y);
}

void Parse(std::string_view text, Color& value) {
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    // The length is tested first, as `front` needs a character.
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#' || !ReadWhole(text.substr(1), bits, 16)) {
        Refuse(text, "a colour such as #ffc24b");
    }
    // `#ff000080` becomes 0xff0000 with an alpha of 128 / 255, about 0.5.
    value = hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255) : Color::Hex(bits);
}

// The words are views into `text`, whose characters have to outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kSpace, start);
        // At the last word `end` may be `npos`; `substr` then cuts the count to fit, and the next
        // search ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

std::vector<Properties> Properties::Elements(std::string_view tag) const {
    std::vector<Properties> found;
    if (!element_) return found;
    for (const Element& child : element_->children) {
        if (child.tag != tag) continue;
        child.wasRead = true;
        found.emplace_back(&child, object_);
    }
    return found;
}

void Properties::Fail(std::string_view name, std::string_view problem) const {
    if (!element_) throw TemplateError(fmt::format("\"{}\", {}: {}", object_.Path(), name, problem));
    // Names the attribute's own place, or the element's if the attribute is missing.
    const Attribute* attribute = element_->Find(name);
    (attribute ? attribute->source : element_->source)
        .Fail(fmt::format("<{}> {}: {}", element_->tag, name, problem));
}

const std::string* Properties::Take(std::string_view name) const {
    const Attribute* attribute = element_ ? element_->Find(name) : nullptr;
    if (!attribute) return nullptr;
    attribute->wasRead = true;
    return &attribute->value;
}

std::size_t Properties::IndexOf(std::string_view name, std::string_view word,
                                std::initializer_list<std::string_view> words) const {
    const auto* found = std::ranges::find(words, word);
    if (found == words.end()) Fail(name, fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
    // This is the position in `words`, so their order must match what the caller makes of the
    // number.
    return found - words.begin();
}

}  // namespace VEY
