#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace VEY {

struct Letter {
    char32_t code = 0;
    /// Where it starts in the source.
    std::size_t byte = 0;
    std::optional<Color> color;
    bool bold = false;
};

/// Decodes UTF-8, with a replacement character for each byte that makes no sense. In markup, colour and bold
/// tags are obeyed, and anything else between angle brackets is just letters.
std::vector<Letter> ReadLetters(std::string_view source, bool isMarkup);

std::string ToUtf8(char32_t code);

}  // namespace VEY
