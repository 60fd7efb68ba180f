/*
 * Draws the boards of all episodes as a grid in one SVG string. DrawContactSheet gives each level
 * a cell, DrawBoard fills it with cards, outlines and a caption, and DrawCard draws one card.
 * Shapes are drawn around the origin and then placed by the transform from At, so cards and whole
 * boards are positioned in the same way.
 */
#include "compiler/ContactSheet.h"

#include <fmt/format.h>

#include "compiler/CardOptions.h"

namespace VEY::Brackwell::Compiler {
namespace {

constexpr int kColumns = 5;
constexpr double kCellWidth = kBoardWidth + 40;
constexpr double kCellHeight = kBoardHeight + 90;
constexpr double kScale = 0.35;

// Moves first and turns second, so that a shape turns about its own centre. The numbers are
// rounded to whole units.
std::string At(Pose pose) {
    return fmt::format(R"svg(transform="translate({:.0f} {:.0f}) rotate({:.0f})")svg", pose.Centre.X,
                       pose.Centre.Y, pose.Turn);
}

std::string Rectangle(double width, double height, std::string_view style) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="9" {}/>)", -width / 2, -height / 2,
                       width, height, style);
}

std::string DrawCard(const LoadedLocationData2& level, const LoadedCardData2& card) {
    // Being free is tested first, so a free card gets the light colour whether or not it is face
    // up.
    const char* colour = IsFreeAtFirst(level, card) ? "#fffaf0" : card.Shown > 0 ? "#d9bf8f" : "#a83250";
    std::string marks = card.Type == kJokerCardType ? "joker" : "";
    // Five letters per feature keep the text short, so both "slide-down" and "slide-right" show as
    // "slide".
    for (const LoadedFeatureData2& feature : card.Features) marks += NameOf(feature).substr(0, 5);
    const std::string style = fmt::format(R"(fill="{}" stroke="#2a1410" stroke-width="4")", colour);
    return fmt::format(R"(<g {}>{}<text y="-36" font-size="30" fill="#013">{}</text></g>)",
                       At(PoseOf(card, 0)), Rectangle(kCardWidth, kCardHeight, style), marks);
}

std::string DrawBoard(const LevelSource& source) {
    const LoadedLocationData2& level = source.Location;
    std::string svg = Rectangle(kBoardWidth, kBoardHeight, R"(fill="#2d5552")");
    for (const LoadedCardData2& card : level.Cards) svg += DrawCard(level, card);
    // A second pass puts the outlines on top of all the cards.
    for (const LoadedCardData2& card : level.Cards) {
        const std::string moved = At(PoseOf(card, 1));
        // Compares the rounded texts, so a card whose move vanishes in rounding gets no outline.
        if (moved == At(PoseOf(card, 0))) continue;
        svg += Rectangle(kCardWidth, kCardHeight,
                         moved + R"( fill="none" stroke="#fc3" stroke-width="4" stroke-dasharray="12")");
    }
    return svg + fmt::format(R"(<text y="{}" font-size="42" fill="#fff">{}: {} cards, deck {}</text>)",
                             -kBoardHeight / 2 - 12, source.Entry.Id, level.Cards.size(), level.DeckCards);
}

}  // namespace

std::string DrawContactSheet(std::span<const EpisodeSource> episodes) {
    std::string boards;
    int count = 0;
    for (const EpisodeSource& episode : episodes) {
        for (const LevelSource& level : episode.Levels) {
            const int row = count / kColumns;
            // The row is worked out before count goes up. Board 7, counting from 0, is in row 1
            // and column 2, so its centre is 2.5 cells across and 1.55 down; the extra 0.05 leaves
            // room for the caption above.
            const Point middle{(count++ % kColumns + 0.5) * kCellWidth, (row + 0.55) * kCellHeight};
            boards += fmt::format("<g {}>{}</g>\n", At({middle}), DrawBoard(level));
        }
    }
    // Rounds up, so that 6 boards take (6 + 4) / 5 = 2 rows and none take 0.
    const int rows = (count + kColumns - 1) / kColumns;
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" )"
        R"(font-family="sans-serif" font-weight="bold" text-anchor="middle">)"
        R"svg(<rect width="100%" height="100%" fill="#122"/><g transform="scale({})">{}</g></svg>)svg",
        kColumns * kCellWidth * kScale, rows * kCellHeight * kScale, kScale, boards);
}

}  // namespace VEY::Brackwell::Compiler
