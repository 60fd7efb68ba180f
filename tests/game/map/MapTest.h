#pragma once

#include "app/GameControllerScript.h"
#include "game/GameTest.h"
#include "progress/ProgressLoader.h"

namespace VEY::Brackwell {

/// The real game on its way to the map, without a server.
class MapTest : public GameTest {
protected:
    MapTest() { options.server = "none"; }

    void OpenIntro() {
        Start();
        WaitForStatus("Intro");
    }

    /// As a player who has won every level up to `lastCompleted`. `prepare` may change the save further.
    void OpenMap(int lastCompleted, int unlockedEpisode, const std::function<void()>& prepare = {}) {
        OpenIntro();
        Controller().SetHelpShown(SettingsIds::HelpHowToPlay);
        Locations().LastCompletedLocationId = static_cast<std::int16_t>(lastCompleted);
        Locations().LastUnlockedEpisodeId = static_cast<std::uint8_t>(unlockedEpisode);
        for (int id = 1; id <= lastCompleted; ++id)
            ProgressLoader::Inst->GetLocationProgress(id).IsCompleted = true;
        if (prepare) prepare();
        Controller().InitUser();
        Tap("PlayButton");
        WaitForStatus("Map");
        Wait(kWalkSeconds);
    }

    void TapAndSettle(std::string_view path) {
        Tap(path);
        Wait(0.5);
    }

    void PressBack() {
        driver->PressKey("Escape");
        Wait(1);
    }

    bool Has(std::string_view path) const { return static_cast<bool>(driver->Find(path)); }

    static GameControllerScript& Controller() { return *GameControllerScript::Inst; }
    static LocationsState& Locations() { return *Controller().LocationsState; }

    static constexpr double kWalkSeconds = 1.6;
};

}  // namespace VEY::Brackwell
