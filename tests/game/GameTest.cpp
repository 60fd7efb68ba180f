/*
 * Runs the game through a Driver for the tests built on this fixture, and turns errors it logged
 * into test failures at the end. Start creates the driver or restarts the one there is, so it has
 * to come before the taps, waits and lookups. All the waits go through Await, which throws when
 * time runs out and so ends the test at that point.
 */
#include "game/GameTest.h"

#include "driver/Screen.h"
#include "engine/core/World.h"
#include "support/Folders.h"

namespace VEY::Brackwell {
namespace {

constexpr double kSecondsToReach = 10;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace

GameTest::GameTest() {
    options.dataFolder = scratch_ / "data";
    options.assetFolder = kAssetFolder;
    std::filesystem::create_directory(options.dataFolder);
}

void GameTest::TearDown() {
    std::vector<std::string> errors;
    if (driver) {
        // Quitting comes first, so that errors logged while the game closes are counted too. A
        // test that never started the game has no driver and no errors.
        driver->Quit();
        errors = driver->TakeErrors();
    }
    for (const std::string& text : expected_)
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(text)));
    for (const std::string& error : errors) {
        const auto excuses = [&error](const std::string& text) { return Contains(error, text); };
        // One text excuses any number of errors that contain it, whether it was expected or merely
        // allowed.
        if (std::ranges::any_of(expected_, excuses) || std::ranges::any_of(allowed_, excuses)) continue;
        ADD_FAILURE() << "The game logged an error: " << error;
    }
}

void GameTest::Start(std::string scene, int location) {
    options.scene = std::move(scene);
    options.location = location;
    if (driver) {
        // The driver keeps its own copy of the options, so changes made since the last start have
        // to be handed over before the restart.
        driver->Options() = options;
        driver->Restart();
    } else {
        driver = std::make_unique<Driver>(options);
    }
}

void GameTest::Tap(std::string_view path) {
    Await([&] { return driver->CanTap(path); }, kSecondsToReach,
          fmt::format("\"{}\" to be within reach", path));
    driver->Tap(path);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Await(condition, seconds, "a condition");
}

void GameTest::WaitForStatus(std::string_view status) {
    Await([status] { return ReadStatus() == status; }, 30, fmt::format("the status {}", status));
}

void GameTest::WaitForWindow(std::string_view name) {
    // The last window in the list is the top one; a window that lies under another does not end
    // the wait.
    const auto isOnTop = [name] {
        const std::vector<std::string> windows = ReadWindows();
        return !windows.empty() && windows.back() == name;
    };
    Await(isOnTop, 30, fmt::format("the window {}", name));
}

Object& GameTest::Find(std::string_view path) const {
    if (const Ref<Object> object = driver->Find(path)) return *object;
    throw DriverError(fmt::format("no active object is called \"{}\"", path));
}

bool GameTest::Shows(std::string_view text) const {
    return std::ranges::any_of(Screen::VisibleTexts(World::Current().Root()),
                               [text](const std::string& shown) { return Contains(shown, text); });
}

void GameTest::Await(const std::function<bool()>& condition, double seconds, const std::string& what) {
    if (driver->WaitUntil(condition, seconds)) return;
    // The status and windows are read after the wait has failed, so the message tells where the
    // game got stuck.
    throw DriverError(fmt::format("waited {} s in vain for {}; the status is {} and the windows are [{}]",
                                  seconds, what, ReadStatus(), fmt::join(ReadWindows(), ", ")));
}

}  // namespace VEY::Brackwell
