#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/GameState.h"
#include "engine/backend/Display.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "launch/LaunchOptions.h"

namespace VEY {
class Object;
struct InputEvent;
}  // namespace VEY

namespace VEY::Platform {
class LocalPlatform;
class VirtualCalendar;
struct Faults;
}  // namespace VEY::Platform

namespace VEY::Brackwell {

class Session;
namespace Server {
class GameServer;
}

struct DriverOptions : LaunchOptions {
    std::uint64_t seed = 1;
    std::string now = "2030-01-31T12:00:00Z";
    bool dev = false;
    /// As a build on the development database: every request goes to `devServer`.
    bool devDatabase = false;
    std::string scene = "Loading";
    /// With the scene "GamePlay", the location that starts; 0 leaves that to the game.
    int location = 0;
    /// Whether the log also goes to standard error.
    bool echoLog = false;
    /// If set, every frame that changes is drawn so, as in a window; otherwise only screenshots are drawn.
    std::optional<Drawing> drawing;
    /// Runs before the first frame of each start: the time to plan faults for the start-up.
    std::function<void(Driver&)> beforeStart;
};

/// A command that could not be carried out.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The whole game without a window, on a virtual clock. There is one at a time in a process.
///
/// Between its calls the game stands still, and its objects may be read and called directly. Places are
/// screen pixels from the top left. A `path` is the end of an active object's path, such as
/// "WindowHelp/CloseButton".
class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    struct Node {
        std::string path;
        ScreenBox box;
    };

    /// Starts the game and runs its first frame.
    explicit Driver(DriverOptions options);
    /// Quits as closing the window does.
    ~Driver();

    void Quit();
    /// Ends the game as a power cut would, without letting it save.
    void Kill();
    /// Ends the whole process as `kill -9` would, just before the game's write or request number `step` from
    /// now, counting from 0, in this start.
    void DieBefore(int step);
    /// Quits if need be, and starts afresh on the same data folder and calendar, with `Options` as they are
    /// now.
    void Restart();
    bool HasQuit() const;
    DriverOptions& Options();

    /// One frame, after requests under way have had real time to finish. Nothing once the game has quit.
    void Step();
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false if `seconds` pass or the game quits first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Moves the calendar on, without frames.
    void Skip(double seconds);

    /// A press and a release, a frame each. By path: at a point of the object that nothing covers.
    void Tap(std::string_view path);
    void Tap(Vec2 pixel);
    bool CanTap(std::string_view path) const;
    std::optional<Vec2> PixelToTap(std::string_view path) const;
    /// With a finger.
    void Swipe(Vec2 from, Vec2 to);
    /// By SDL's name for the key; "Left Ctrl+Left Alt+R" presses several together.
    void PressKey(std::string_view name);
    void Type(std::string_view text);
    /// Any other input. It arrives with the next frame.
    void Feed(const InputEvent& event);
    void Resize(int width, int height);

    /// Writes the screen as a PNG.
    void Shot(const std::filesystem::path& file);
    /// Draws every frame from now on, so.
    void SetDrawing(Drawing drawing);
    /// The frames drawn so far, over all starts.
    Display::Counts Drawn() const;
    GameState State() const;
    std::vector<Node> Tree() const;
    /// The last active object with this path, or none.
    Ref<Object> Find(std::string_view path) const;

    /// The log's errors since the last call.
    std::vector<std::string> TakeErrors();
    /// Every line that has reached the console, over all starts.
    const std::vector<std::string>& LogLines() const;
    /// The names of the clips that were started unmuted since the last call.
    std::vector<std::string> TakeSounds();

    Platform::VirtualCalendar& Calendar();
    /// These belong to the current start.
    Platform::LocalPlatform& LocalPlatform();
    Platform::Faults& Faults();
    /// Null unless the server runs in this process.
    Server::GameServer* OwnServer();

    /// Carries out one line of the text protocol, and answers with one line of JSON. Never throws.
    std::string Execute(std::string_view line);

private:
    struct Parts;

    void Start();
    /// Throws when there is none.
    Session& CurrentSession() const;
    void Send(const InputEvent& event);

    std::unique_ptr<Parts> parts_;
};

}  // namespace VEY::Brackwell
