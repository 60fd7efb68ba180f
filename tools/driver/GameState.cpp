#include "driver/GameState.h"

#include <fmt/format.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/Engine.h"

namespace VEY::Brackwell {
namespace {

bool IsButton(const Object& object) {
    return object.Get<HitBox>() && object.tag != "Card";
}

std::vector<GameState::Button> ReadButtons() {
    std::vector<GameState::Button> buttons;
    for (const Ref<Object>& object : Screen::ActiveObjects()) {
        if (!IsButton(*object) || !Screen::ReachablePixel(*object)) continue;
        buttons.push_back({object->Path(), fmt::to_string(fmt::join(Screen::VisibleTexts(*object), " "))});
    }
    return buttons;
}

}  // namespace

GameState ReadGameState() {
    return {
        .status = ReadStatus(),
        .windows = ReadWindows(),
        .buttons = ReadButtons(),
        .texts = Screen::VisibleTexts(World::Current().Root()),
        .level = ReadLevel(),
    };
}

std::string ReadStatus() {
    const std::string& scene = World::Current().SceneName();
    return scene == "GamePlay" ? "Play" : scene;
}

std::vector<std::string> ReadWindows() {
    return {};
}

std::optional<GameState::Level> ReadLevel() {
    return std::nullopt;
}

void StartAtLocation(Driver& /*driver*/, int location) {
    throw DriverError(fmt::format("there is no location {}", location));
}

}  // namespace VEY::Brackwell
