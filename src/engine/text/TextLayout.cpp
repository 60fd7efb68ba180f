/*
 * Turns letters into pen positions inside a box. The letters are first set in one endless row
 * measured in ems, so the row is built once and can be broken anew at each trial size just by
 * dividing the box's width by that size. Fit settles on a size and writes it into the layout, and
 * the constructor then walks the resulting lines to place their letters. The row's cells and the
 * layout's letters share their indices, so both need one entry for each source letter.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/Font.h"

namespace VEY {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = Px(0.5f);
/// A box made to the preferred size must hold its text, in spite of rounding.
constexpr float kTolerance = Px(0.05f);
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The letters in one endless row, measured in ems.
struct Row {
    struct Cell {
        // The source's letter, not the font's substitute, since line breaking looks for blanks and
        // hyphens here.
        char32_t code;
        float start;
        float end;
    };
    std::vector<Cell> cells;

    bool IsBlank(std::size_t i) const {
        return cells[i].code == U' ' || cells[i].code == U'\n' || cells[i].code == U'\r';
    }

    /// Without the blanks at its end.
    float Width(std::size_t begin, std::size_t end) const {
        while (end > begin && IsBlank(end - 1)) --end;
        return end > begin ? cells[end - 1].end - cells[begin].start : 0;
    }
};

struct Line {
    std::size_t begin;
    std::size_t end;
};

struct Paragraph {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

Row SetInRow(const std::vector<Letter>& text, Font& regular, std::vector<TextLayout::Placed>& placed) {
    Row row;
    float x = 0;
    for (const Letter& letter : text) {
        Font& font = (letter.bold ? regular.Bold() : regular).Covering(letter.code);
        if (Font::IsFigure(letter.code)) font.MeasureFigures();
        const char32_t shown = font.Shown(letter.code);
        // Kerning needs both letters from the same font. The previous code is already the shown
        // one, so the pair matches what is drawn.
        if (!placed.empty() && placed.back().font == &font)
            x += font.Kerning(placed.back().letter.code, shown);
        row.cells.push_back({letter.code, x, x + font.Advance(shown)});
        x = row.cells.back().end;
        placed.push_back({letter, &font});
        placed.back().letter.code = shown;
    }
    return row;
}

Paragraph BreakLines(const Row& row, float widthInEms) {
    Paragraph paragraph;
    std::size_t begin = 0, wordStart = 0;
    const auto endLineAt = [&](std::size_t end) {
        paragraph.lines.push_back({begin, end});
        paragraph.width = std::max(paragraph.width, row.Width(begin, end));
        begin = wordStart = end;
    };

    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        // Blanks cause no break, since Width drops them at a line's end. A line keeps at least one
        // letter however narrow the box, which also ends the loop. It repeats because a word moved
        // to a new line may still be too wide: with letters and blanks of 1 em and 3 ems of room,
        // "a bcdef" becomes "a ", "bcd" and "ef", and sets `splitsWord`.
        while (!row.IsBlank(i) && i > begin && row.Width(begin, i + 1) > widthInEms) {
            paragraph.splitsWord |= wordStart == begin;
            endLineAt(wordStart > begin ? wordStart : i);
        }
        const char32_t code = row.cells[i].code;
        // A hyphen that starts a word stays with what follows, so "-5" holds together while
        // "re-do" may break after its hyphen.
        const bool isHyphen = code == U'-' && i > wordStart;
        if (code == U'\n') endLineAt(i + 1);
        if (code == U' ' || isHyphen) wordStart = i + 1;
    }
    // Runs even for an empty row, so there is at least one line and BaselineSpan can take 1 from
    // the count.
    endLineAt(row.cells.size());
    return paragraph;
}

/// From the first baseline to the last, in ems.
float BaselineSpan(const Paragraph& paragraph, const TextStyle& style) {
    return static_cast<float>(paragraph.lines.size() - 1) * kLineHeight * style.lineSpacing;
}

float Limit(float side) {
    return side > 0 ? side + kTolerance : kUnlimited;
}

/// Shrinks the layout's size until the row fits its box, or may shrink no more.
Paragraph Fit(const Row& row, TextLayout& layout) {
    const TextStyle& style = layout.style;
    const Vec2 room{Limit(layout.box.Size().x), Limit(layout.box.Size().y)};
    const float smallest = style.fit ? std::min(style.minSize, style.size) : style.size;
    // The last step is cut short to land on `smallest`: from 1.2 steps above it, the sizes tried
    // are 1.2, 0.2 and 0 steps above.
    for (layout.size = style.size;; layout.size = std::max(layout.size - kShrinkStep, smallest)) {
        Paragraph paragraph = BreakLines(row, style.wrap ? room.x / layout.size : kUnlimited);
        // The leading above the first line and below the last may stick out.
        const Vec2 needed = Vec2{paragraph.width, BaselineSpan(paragraph, style) + 1} * layout.size;
        layout.overflows = needed.x > room.x || needed.y > room.y;
        // A split word counts as a bad fit even when nothing overflows, but is accepted at the
        // smallest size. Without `fit`, the first pass is the last.
        if (layout.size <= smallest || !(layout.overflows || paragraph.splitsWord)) return paragraph;
    }
}

}  // namespace

TextLayout::TextLayout(const std::vector<Letter>& text, const TextStyle& style, Rect box)
    : style(style), box(box) {
    Font& font = Font::Named(style.font);
    const Row row = SetInRow(text, font, letters);
    const Paragraph paragraph = Fit(row, *this);

    // Relies on the order of the enumerators: left, centre and right give 0, 0.5 and 1, and top
    // gives 1 because y grows upwards.
    const Vec2 alignment{static_cast<float>(style.align) / 2,
                         1 - static_cast<float>(style.verticalAlign) / 2};
    const Vec2 extent = Vec2{paragraph.width, BaselineSpan(paragraph, style) + kLineHeight} * size;
    bounds.min = box.At(alignment) - extent * alignment;
    bounds.max = bounds.min + extent;

    // Capitals and figures stand in the middle of their line, which is what looks centred on a button.
    float baseline = bounds.max.y - (kLineHeight + font.CapHeight()) / 2 * size;
    for (const auto [begin, end] : paragraph.lines) {
        const Vec2 start{box.At(alignment).x - row.Width(begin, end) * size * alignment.x, baseline};
        // Set afresh for each line, so after a final newline the pen stands at the start of the
        // empty last line.
        endPen = start;
        for (std::size_t i = begin; i < end; ++i) {
            letters[i].pen = start + Vec2{(row.cells[i].start - row.cells[begin].start) * size, 0};
            endPen.x = start.x + (row.cells[i].end - row.cells[begin].start) * size;
        }
        baseline -= kLineHeight * style.lineSpacing * size;
    }
}

// Centres the caret on the capitals: at size 20 and a cap height of 0.7, it runs from 3 below the
// baseline to 17 above.
Rect TextLayout::CaretAt(Vec2 pen) const {
    const float middle = pen.y + Font::Named(style.font).CapHeight() / 2 * size;
    return {{pen.x, middle - size / 2}, {pen.x, middle + size / 2}};
}

}  // namespace VEY
