#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/GameState.h"
#include "engine/core/Object.h"

/// What a player could see and reach in the current world. Places are screen pixels from the top left.
namespace VEY::Brackwell::Screen {

/// In tree order.
std::vector<Ref<Object>> ActiveObjects();
/// The active objects whose path ends with these whole names.
std::vector<Ref<Object>> FindAll(std::string_view pathEnd);

/// Around the object's hit box; without one, around its graphic or else its rectangle.
ScreenBox BoxOf(const Object& object);
/// A pixel at which a tap would reach the object's hit box or, if it has none, one in its branch.
std::optional<Vec2> ReachablePixel(const Object& object);

/// Without their markup, in tree order.
std::vector<std::string> VisibleTexts(const Object& branch);

}  // namespace VEY::Brackwell::Screen
