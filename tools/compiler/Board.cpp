/*
 * Translates card poses between the units of the level record and design pixels, and works out
 * from them which cards lie on which. Place and SlideValue write the record's numbers, and PoseOf
 * reads them back for either layout, so the conversions have to stay inverse to each other.
 * Overlaps are found from the poses as stored, rounding included, and IsFreeAtFirst relies on the
 * lists that ComputeOverlaps fills.
 */
#include "compiler/Board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VEY::Brackwell::Compiler {
namespace {

constexpr double kLayoutPixelsPerPixel = kWorldUnitsPerPixel * kLayoutPixelsPerWorldUnit;
constexpr Point kPlaygroundInLayout{380, 227.5};

// The game measures a slide by a rounder scale than a position.
constexpr double kSlideUnitsPerPixel = kWorldUnitsPerPixel * 49;

// Storing a position rounds it by less than this.
constexpr double kRoundingSlack = 1;

constexpr Point kRight{1, 0};
constexpr Point kDown{0, 1};

// Halves go away from zero. The result must fit into 16 bits.
std::int16_t Rounded(double value) {
    return static_cast<std::int16_t>(std::lround(value));
}

double Dot(Point a, Point b) {
    return a.X * b.X + a.Y * b.Y;
}

// How far a card reaches from its centre in a direction.
double Reach(Pose pose, Point direction) {
    // Turning the direction back puts it in the card's own frame. An unturned card reaches 50 to
    // the right, and one turned by 90 degrees reaches 70.
    const Point own = Rotated(direction, -pose.Turn);
    return (std::abs(own.X) * kCardWidth + std::abs(own.Y) * kCardHeight) / 2;
}

// Two rectangles are apart exactly when the direction of one of their edges separates them.
bool Overlap(Pose a, Pose b) {
    const Point between{b.Centre.X - a.Centre.X, b.Centre.Y - a.Centre.Y};
    return std::ranges::all_of(std::array{a.Turn, a.Turn + 90, b.Turn, b.Turn + 90}, [&](double degrees) {
        const Point axis = Rotated(kRight, degrees);
        // The sum is how deep the cards overlap along this axis. Two unturned cards side by side,
        // 98 apart, give 50 + 50 - 98 = 2 and merely touch; 90 apart they give 10.
        return Reach(a, axis) + Reach(b, axis) - std::abs(Dot(between, axis)) > kTouchingDepth;
    });
}

// Null for a card that does not move. The pointer leads into the card's own list, so it holds only
// until that list changes.
const LoadedFeatureData2* MotionOf(const LoadedCardData2& card) {
    const auto found =
        std::ranges::find(card.Features, CardFeatureType::MovingCard, &LoadedFeatureData2::Type);
    return found == card.Features.end() ? nullptr : &*found;
}

}  // namespace

// As y grows downwards, a positive angle turns clockwise: (1, 0) by 90 degrees becomes (0, 1),
// which is down.
Point Rotated(Point point, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {point.X * cosine - point.Y * sine, point.X * sine + point.Y * cosine};
}

void Place(LoadedCardData2& card, Pose pose) {
    card.X = Rounded(kPlaygroundInLayout.X + pose.Centre.X * kLayoutPixelsPerPixel);
    card.Y = Rounded(kPlaygroundInLayout.Y + (pose.Centre.Y + kBoardBelowPlayground) * kLayoutPixelsPerPixel);
    // Brings the turn into -180 to 180, so 270 is stored as -90.
    card.Rotation = Rounded(std::remainder(pose.Turn, 360));
}

// 200 pixels are stored as 200 * 0.735 = 147.
std::int16_t SlideValue(double pixels) {
    return Rounded(pixels * kSlideUnitsPerPixel);
}

Pose PoseOf(const LoadedCardData2& card, int layout) {
    const Pose first{{(card.X - kPlaygroundInLayout.X) / kLayoutPixelsPerPixel,
                      (card.Y - kPlaygroundInLayout.Y) / kLayoutPixelsPerPixel - kBoardBelowPlayground},
                     static_cast<double>(card.Rotation)};
    const LoadedFeatureData2* moving = MotionOf(card);
    if (layout == 0 || !moving) return first;

    const Motion motion{moving->Skin};
    // A swinging card keeps its centre, and its Value is an angle in degrees.
    if (motion == Motion::Swing) return {first.Centre, first.Turn + moving->Value};
    // The slide follows the card's own turn: a Down card turned by 90 degrees moves to the left.
    const Point way = Rotated(motion == Motion::Down ? kDown : kRight, first.Turn);
    const double distance = moving->Value / kSlideUnitsPerPixel;
    return {{first.Centre.X + way.X * distance, first.Centre.Y + way.Y * distance}, first.Turn};
}

bool IsOnBoard(Pose pose) {
    // An unturned card may have its centre up to 540 - 50 = 490 from the middle, and 1 more for
    // the slack.
    return std::abs(pose.Centre.X) + Reach(pose, kRight) <= kBoardWidth / 2 + kRoundingSlack &&
           std::abs(pose.Centre.Y) + Reach(pose, kDown) <= kBoardHeight / 2 + kRoundingSlack;
}

int LayoutCount(const LoadedLocationData2& level) {
    return std::ranges::any_of(level.Cards, MotionOf) ? 2 : 1;
}

// Needs ComputeOverlaps to have run, since it reads the first list of every card.
bool IsFreeAtFirst(const LoadedLocationData2& level, const LoadedCardData2& card) {
    return std::ranges::none_of(level.Cards, [&](const LoadedCardData2& other) {
        return std::ranges::count(other.OverlapList[0], card.Id) > 0;
    });
}

// The order of the cards is the order in which they are stacked, so a card is compared with
// earlier ones alone. Old lists are replaced, so this can be run again after cards have been
// moved.
void ComputeOverlaps(LoadedLocationData2& level) {
    const int layouts = LayoutCount(level);
    for (auto card = level.Cards.begin(); card != level.Cards.end(); ++card) {
        card->OverlapList.assign(layouts, List<std::int16_t>::Empty());
        for (int layout = 0; layout < layouts; ++layout) {
            // A card that stays put needs both lists too, since those beneath it may move away.
            const Pose pose = PoseOf(*card, layout);
            for (auto below = level.Cards.begin(); below != card; ++below) {
                if (Overlap(pose, PoseOf(*below, layout))) card->OverlapList[layout].push_back(below->Id);
            }
        }
    }
}

}  // namespace VEY::Brackwell::Compiler
