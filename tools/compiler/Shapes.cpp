/*
 * Builds the cards of one shape line in three passes over the same SourceLine. ReadPoses picks the
 * shape by its first word and works out where the cards lie, ReadShape turns the poses into cards
 * and adds their mirror images if asked, and the remaining words are options for the chosen cards.
 * The numbers must therefore come first, then "mirror", then the options.
 */
#include "compiler/Shapes.h"

#include <cmath>
#include <numeric>

#include "compiler/CardOptions.h"

namespace VEY::Brackwell::Compiler {
namespace {

using Poses = std::vector<Pose>;

constexpr int kMostCardsInALine = 60;
constexpr int kMostRowsInAPeak = 10;

// Neighbours stand a finger apart, and each row of a peak hides the lower half of the last.
constexpr double kUsualStep = kCardWidth + 8;
constexpr double kUsualDrop = 78;

// Braces fix the order of evaluation, so X is taken before Y; a call with parentheses would not
// promise that.
Point ReadPoint(SourceLine& line) {
    return {line.Number(), line.Number()};
}

// Optional numbers are told by position: a row's second step can be given only after its first.
double NumberOr(SourceLine& line, double usual) {
    return line.NumberIsNext() ? line.Number() : usual;
}

// Centres the cards on `middle`: four of them stand at -1.5, -0.5, 0.5 and 1.5 steps. Dividing by
// 2.0 keeps those halves.
void AddRow(Poses& poses, int count, Point middle, Point step) {
    for (int i = 0; i < count; ++i) {
        const double along = i - (count - 1) / 2.0;
        poses.push_back({{middle.X + along * step.X, middle.Y + along * step.Y}});
    }
}

Poses ReadRow(SourceLine& line) {
    const int count = line.Integer(1, kMostCardsInALine);
    const Point middle = ReadPoint(line);
    Poses poses;
    AddRow(poses, count, middle, {NumberOr(line, kUsualStep), NumberOr(line, 0)});
    return poses;
}

Poses ReadPeak(SourceLine& line) {
    const int rows = line.Integer(1, kMostRowsInAPeak);
    const Point tip = ReadPoint(line);
    const Point step{NumberOr(line, kUsualStep), NumberOr(line, kUsualDrop)};
    Poses poses;
    for (int row = 0; row < rows; ++row) AddRow(poses, row + 1, {tip.X, tip.Y + row * step.Y}, {step.X, 0});
    return poses;
}

// At least two cards, as the angle between neighbours is divided by count - 1. Five cards from -60
// to 60 stand at -60, -30, 0, 30 and 60.
Poses ReadArc(SourceLine& line) {
    const int count = line.Integer(2, kMostCardsInALine);
    const Point centre = ReadPoint(line);
    const double radius = line.Number();
    const double first = line.Number();
    const double last = line.Number();
    Poses poses;
    for (int i = 0; i < count; ++i) {
        const double angle = first + (last - first) * i / (count - 1);
        const Point spoke = Rotated({0, -radius}, angle);
        // Half a turn leaves the outline as it is, so no rank need stand on its head.
        poses.push_back({{centre.X + spoke.X, centre.Y + spoke.Y}, std::remainder(angle, 180)});
    }
    return poses;
}

Poses ReadPoses(SourceLine& line) {
    if (line.Take("card")) return {Pose{ReadPoint(line)}};
    if (line.Take("row")) return ReadRow(line);
    if (line.Take("peak")) return ReadPeak(line);
    if (line.Take("arc")) return ReadArc(line);
    Refuse("no line starts with \"{}\"", line.Word());
}

// The indexes that a list such as "1,4-6" picks from `count` cards.
std::vector<int> ParseChoice(std::string_view list, int count) {
    // From seven cards, "1,4-6" gives 0, 3, 4 and 5. A range that runs backwards is refused,
    // because its end may not be less than its start.
    std::vector<int> chosen;
    for (std::string_view range : Split(list, ',')) {
        const std::size_t dash = range.find('-');
        const int first = ParseInteger(range.substr(0, dash), 1, count);
        const int last =
            dash == std::string_view::npos ? first : ParseInteger(range.substr(dash + 1), first, count);
        for (int number = first; number <= last; ++number) chosen.push_back(number - 1);
    }
    return chosen;
}

}  // namespace

std::vector<CardSource> ReadShape(SourceLine& line) {
    std::vector<CardSource> cards;
    const auto add = [&](Pose pose, bool isMirrored) {
        cards.push_back({.Origin = fmt::format("card {} of {}", cards.size() + 1, line.Place()),
                         .At = pose,
                         .IsMirrored = isMirrored});
    };
    const Poses poses = ReadPoses(line);
    for (const Pose& pose : poses) add(pose, false);
    if (line.Take("mirror")) {
        // Mirrors across X = 0. The images follow all the originals, so a row of 3 has its images
        // as cards 4 to 6.
        for (const Pose& pose : poses) add({{-pose.Centre.X, pose.Centre.Y}, -pose.Turn}, true);
    }

    std::vector<int> chosen(cards.size());
    std::iota(chosen.begin(), chosen.end(), 0);
    while (!line.AtEnd()) {
        const std::string word = line.Word();
        if (word.starts_with('@')) {
            // Replaces the choice instead of narrowing it, and holds until the next "@". Options
            // before the first "@" go to every card.
            chosen = ParseChoice(word.substr(1), static_cast<int>(cards.size()));
        } else {
            for (int index : chosen) ApplyOption(cards[index], word);
        }
    }
    return cards;
}

}  // namespace VEY::Brackwell::Compiler
