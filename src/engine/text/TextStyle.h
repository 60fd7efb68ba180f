#pragma once

#include <string>

#include "engine/core/Math.h"

namespace VEY {

/// All that decides where a text's letters go.
struct TextStyle {
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// The name of a file in "resources/fonts", without its ending.
    std::string font = "Cabin-Medium";
    /// The height of the em, in world units.
    float size = Px(22);
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shrinks a text that is too large for its box, but not below `minSize`.
    bool fit = true;
    float minSize = Px(18);
    float lineSpacing = 1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace VEY
