#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace VEY::Brackwell {

class IntroScript;
class MapScript;

/// The ways in which the online services reach the player. An answer can arrive on any screen.
namespace Screens {

/// These two are none unless that screen is the one showing.
Ref<MapScript> ShownMap();
Ref<IntroScript> ShownIntro();

/// Opens an information window at once.
void Tell(const std::string& caption, const std::string& text);
/// If the game menu is shown.
void RefreshMenuLoginButton();

}  // namespace Screens
}  // namespace VEY::Brackwell
