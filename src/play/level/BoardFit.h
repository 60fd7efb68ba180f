#pragma once

#include "engine/Engine.h"
#include "records/LevelRecords.h"

/// Keeps the board between the controls, whatever the screen's shape.
namespace VEY::Brackwell::BoardFit {

/// What the controls may take at each edge of the view: the score bar and the end-level button, the table
/// with the dock, and the booster bar, which wide screens set in further.
inline constexpr float kTopMargin = Px(90);
inline constexpr float kBottomMargin = Px(180);
inline constexpr float kLeftMargin = Px(108);
inline constexpr float kRightMargin = Px(12);

/// The part of the playground that the content compiler holds levels to.
inline constexpr Rect kUsualArea{{Px(-540), Px(-295)}, {Px(540), Px(155)}};

/// The usual area, grown to hold any card of the level that lies outside it.
Rect AreaOf(const LoadedLocationData2& level);

/// Centres `area` in the room that the controls leave, and shrinks it if it is too large for that.
void Place(Object& playground, Rect area);

}  // namespace VEY::Brackwell::BoardFit
