#pragma once

#include <vector>

#include "engine/text/Letters.h"
#include "engine/text/TextStyle.h"

namespace VEY {

class Font;

/// Where the letters of a text stand in a box. It is the same at every screen size.
struct TextLayout {
    struct Placed {
        /// Its code is the one that the font can show.
        Letter letter;
        Font* font = nullptr;
        /// On the baseline.
        Vec2 pen;
    };

    /// A box of no width or no height sets no limit that way.
    TextLayout(const std::vector<Letter>& text, const TextStyle& style, Rect box);

    /// The upright line, one em high, at a pen's place.
    Rect CaretAt(Vec2 pen) const;

    TextStyle style;
    Rect box;
    /// The font size after shrinking.
    float size = 0;
    std::vector<Placed> letters;
    /// Where a further letter would go.
    Vec2 endPen;
    Rect bounds;
    bool overflows = false;
};

}  // namespace VEY
