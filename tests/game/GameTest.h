#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"
#include "engine/core/Object.h"
#include "support/TempFolder.h"

namespace VEY::Brackwell {

/// Plays the real game on a data folder of its own. Any logged error that was not expected fails the test, as
/// does a tap that cannot be made or a wait that runs out; those two throw, which ends the test there.
class GameTest : public testing::Test {
    // First, so that it outlives the game.
    TempFolder scratch_;

protected:
    GameTest();
    void TearDown() override;

    /// Starts the game with `options` and runs its first frame; a game that is running is quit first.
    void Start(std::string scene = "Loading", int location = 0);
    /// Quits as closing the window does, and starts from the beginning on the same data.
    void Restart() { Start(); }

    /// Waits until the object can be reached, then taps it.
    void Tap(std::string_view path);
    void Wait(double seconds) { driver->Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    void WaitForStatus(std::string_view status);
    /// Until it is the top one.
    void WaitForWindow(std::string_view name);

    GameState State() const { return driver->State(); }
    /// The active object whose path ends so.
    Object& Find(std::string_view path) const;
    /// Whether a visible text contains this.
    bool Shows(std::string_view text) const;

    /// Errors that contain `text` are fine, and by the end of the test there must have been one.
    void ExpectError(std::string text) { expected_.push_back(std::move(text)); }
    /// Likewise, but there need not be any.
    void AllowError(std::string text) { allowed_.push_back(std::move(text)); }

    /// Change them before `Start`. The data folder exists and is empty.
    DriverOptions options;
    std::unique_ptr<Driver> driver;

private:
    void Await(const std::function<bool()>& condition, double seconds, const std::string& what);

    std::vector<std::string> expected_;
    std::vector<std::string> allowed_;
};

}  // namespace VEY::Brackwell
