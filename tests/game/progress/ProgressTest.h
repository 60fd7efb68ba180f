#pragma once

#include "app/GameControllerScript.h"
#include "game/GameTest.h"
#include "progress/ProgressLoader.h"

namespace VEY::Brackwell {

/// The real game on its title screen, without a server, and short ways to the player's records.
class ProgressTest : public GameTest {
protected:
    ProgressTest() { options.server = "none"; }

    /// Starts or restarts the game, and waits until it has loaded.
    void Launch() {
        Start();
        WaitForStatus("Intro");
    }
    /// As after a power cut: only what had been saved is there.
    void KillAndLaunch() {
        driver->Kill();
        Launch();
    }

    static ProgressLoader& Progress() { return *ProgressLoader::Inst; }
    static UserState& User() { return *GameControllerScript::Inst->UserState; }
    static LocationsState& Locations() { return *GameControllerScript::Inst->LocationsState; }
};

}  // namespace VEY::Brackwell
