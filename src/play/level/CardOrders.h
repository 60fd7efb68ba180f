#pragma once

/// Where cards that do not lie on the board are drawn in the layer "UILayer". A card also takes the order
/// below its own.
namespace VEY::Brackwell::CardOrders {

inline constexpr int kJokerInSlot = 5;
inline constexpr int kDock = 8;
inline constexpr int kFirstAddedCard = 14;
inline constexpr int kDeck = 16;
inline constexpr int kFakeDeckCard = 54;
inline constexpr int kFirstDealtCard = 55;
inline constexpr int kFirstBonusCard = 99;
inline constexpr int kFlyingJoker = 100;
inline constexpr int kPlayedCard = 125;
inline constexpr int kFirstDockCard = 150;
inline constexpr int kDrawnCard = 200;
inline constexpr int kScrappedCard = 200;

}  // namespace VEY::Brackwell::CardOrders
