#pragma once

#include "records/LevelRecords.h"

// Where cards lie on the play screen. Lengths are design pixels from the middle of the board, y growing
// downwards; angles are degrees, clockwise.
namespace VEY::Brackwell::Compiler {

// These five must agree with the play screen.
inline constexpr double kCardWidth = 100;
inline constexpr double kCardHeight = 140;
inline constexpr double kBoardWidth = 1080;  // The room that the top bar, the boosters and the table leave
inline constexpr double kBoardHeight = 450;
inline constexpr double kBoardBelowPlayground = 70;  // From the Playground object down to the board's middle

// A card that reaches no further than this onto another only touches it.
inline constexpr double kTouchingDepth = 3;

inline constexpr double kWorldUnitsPerPixel = 0.015;
inline constexpr double kLayoutPixelsPerWorldUnit = 49.6241;

struct Point {
    double X = 0;
    double Y = 0;
};

struct Pose {
    Point Centre;
    double Turn = 0;
};

// The skins of a moving card.
enum class Motion : std::uint8_t { Down, Right, Swing };

Point Rotated(Point point, double degrees);

// Stores the pose in the record's own units.
void Place(LoadedCardData2& card, Pose pose);

// A distance as the Value of a sliding card.
std::int16_t SlideValue(double pixels);

// Where the game will show the card in that layout.
Pose PoseOf(const LoadedCardData2& card, int layout);

bool IsOnBoard(Pose pose);
int LayoutCount(const LoadedLocationData2& level);

// Whether nothing lies on the card in the layout that is dealt.
bool IsFreeAtFirst(const LoadedLocationData2& level, const LoadedCardData2& card);

// Fills every card's OverlapList: in each layout, the earlier cards that it lies on.
void ComputeOverlaps(LoadedLocationData2& level);

}  // namespace VEY::Brackwell::Compiler
