/*
 * Runs the game frame by frame for a caller, on a calendar that moves only when told to. Parts
 * holds what outlasts a restart, while the Session inside it is made by Start and dropped by Kill.
 * Wait and WaitUntil go through Step, which settles pending requests, moves the calendar, runs the
 * game and then draws if asked. Calls that need a running game fetch it through CurrentSession,
 * which throws once the session is gone.
 */
#include "driver/Driver.h"

#include <fmt/core.h>

#include <cmath>
#include <csignal>
#include <memory>

#include "driver/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundRecorder.h"
#include "engine/backend/Display.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "launch/Session.h"
#include "platform/Calendar.h"
#include "platform/faults/Faults.h"

namespace VEY::Brackwell {
namespace {

Platform::DateTime ReadStartTime(const std::string& text) {
    if (const auto time = Platform::ParseDateTime(text)) return *time;
    throw DriverError(fmt::format("\"{}\" is not a time such as 2030-01-31T12:00:00Z", text));
}

// Rounds up to whole frames: 0.02 seconds is 1.2 frames and gives 2. Taking off 0.01 keeps a
// rounding error just above a whole number from costing an extra frame.
long FramesIn(double seconds) {
    return static_cast<long>(std::ceil(seconds / Driver::kFrameSeconds - 0.01));
}

}  // namespace

struct Driver::Parts {
    // The calendar reads `options`, which must stay declared before it.
    explicit Parts(DriverOptions given) : options(std::move(given)), calendar(ReadStartTime(options.now)) {}

    // The severity's value indexes the prefixes, so it must run from 0 to 2 in this order. Errors
    // are kept twice: TakeErrors empties one list, and LogLines still shows them.
    void Note(Severity severity, std::string_view message) {
        constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
        logLines.emplace_back(message);
        if (severity == Severity::Error) errors.emplace_back(message);
        if (options.echoLog) fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(severity)], message);
    }

    DriverOptions options;
    Platform::VirtualCalendar calendar;
    std::vector<std::string> logLines;
    std::vector<std::string> errors;
    SoundRecorder sounds;
    /// Made for the first screenshot, or at the start when every frame is drawn.
    std::unique_ptr<Display> display;

    Display& Screen() {
        if (!display) {
            display = std::make_unique<Display>(
                Display::Options{.offscreen = true, .drawing = options.drawing.value_or(Drawing::InParts)});
        }
        return *display;
    }
    // Declared last and so destroyed first, as the session uses the calendar, and the log and
    // mixer are given pointers into Parts. This matters when Start throws in the constructor,
    // because ~Driver does not run then.
    std::unique_ptr<Session> session;
};

Driver::Driver(DriverOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {
    Start();
}

Driver::~Driver() {
    Quit();
}

void Driver::Start() {
    const DriverOptions& options = parts_->options;
    if (options.location != 0 && options.scene != "GamePlay") {
        throw DriverError("a location can only be started in the scene GamePlay");
    }
    const GameOptions game{.seed = options.seed,
                           .startScene = options.scene,
                           .devBuild = options.dev,
                           .devDatabase = options.devDatabase};
    parts_->session = std::make_unique<Session>(options, Session::Setup{game}, parts_->calendar);
    World::Use<Log>().console = std::bind_front(&Parts::Note, parts_.get());
    Mixer::Main().output = &parts_->sounds;
    Template::Named("scenes/" +
                    options.scene);  // a wrong name is the caller's fault, not an error of the game

    // The session exists by now, so the callback can reach Faults. Changes it makes through
    // Options still count for the lines below, since `options` is a reference.
    if (options.beforeStart) options.beforeStart(*this);
    if (options.location != 0) StartAtLocation(*this, options.location);
    // Must come before Step, which draws through the display without making one.
    if (options.drawing) parts_->Screen();
    Step();
}

void Driver::Quit() {
    // Makes a second call harmless, such as the destructor's after Quit or Kill.
    if (!parts_->session) return;
    parts_->session->GetGame().Close();
    // Whether the server hears a last request must not depend on how fast it is.
    parts_->session->GetPlatform().WaitUntilIdle();
    Kill();
}

void Driver::Kill() {
    parts_->session.reset();
}

// One count is shared by both watchers, whichever of them sees the operation. With `step` 2, two
// operations that leave a trace pass and the third ends the process; others are not counted.
void Driver::DieBefore(int step) {
    const auto left = std::make_shared<int>(step);
    const auto countDown = [left](std::string_view operation) {
        if (Platform::LeavesTrace(operation) && (*left)-- == 0) std::raise(SIGKILL);
    };
    Faults().data.Watch(countDown);
    Faults().http.Watch(countDown);
}

// Options.now is not read again, as the calendar is made once with Parts and keeps its time.
void Driver::Restart() {
    Quit();
    Start();
}

// Also true when the game has ended by itself. The session is still there then, so State and Tree
// go on working until Quit or Kill.
bool Driver::HasQuit() const {
    return !parts_->session || parts_->session->GetGame().HasEnded();
}

DriverOptions& Driver::Options() {
    return parts_->options;
}

Session& Driver::CurrentSession() const {
    if (!parts_->session) throw DriverError("the game is not running");
    return *parts_->session;
}

void Driver::Step() {
    if (HasQuit()) return;
    // Waiting first lets this frame see the finished requests, so real delays do not change which
    // frame they arrive in.
    parts_->session->GetPlatform().WaitUntilIdle();
    Skip(1.0 / 60);
    parts_->session->GetGame().Step(kFrameSeconds);
    if (parts_->options.drawing) Log::Guard([this] { parts_->display->Draw(); });
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: 0.05 seconds gives 3
    // frames and up to 4 tests. If it holds at once, no frame runs.
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || HasQuit()) return false;
        Step();
    }
    return true;
}

void Driver::Skip(double seconds) {
    parts_->calendar.Advance(std::chrono::duration<double>(seconds));
}

void Driver::Shot(const std::filesystem::path& file) {
    // Called only for its throw, before a display is made for nothing.
    CurrentSession();
    parts_->Screen().SaveScreenshot(file);
}

void Driver::SetDrawing(Drawing drawing) {
    // Set first, because Screen reads it if it has to make the display; one that exists is changed
    // by the next line.
    parts_->options.drawing = drawing;
    parts_->Screen().SetDrawing(drawing);
}

Display::Counts Driver::Drawn() const {
    // Asking for the counts does not make a display; without one they are a default Counts.
    return parts_->display ? parts_->display->Drawn() : Display::Counts{};
}

GameState Driver::State() const {
    CurrentSession();
    return ReadGameState();
}

std::vector<Driver::Node> Driver::Tree() const {
    CurrentSession();
    std::vector<Node> nodes;
    for (const Ref<Object>& object : Screen::ActiveObjects()) {
        nodes.push_back({object->Path(), Screen::BoxOf(*object)});
    }
    return nodes;
}

Ref<Object> Driver::Find(std::string_view path) const {
    CurrentSession();
    const std::vector<Ref<Object>> found = Screen::FindAll(path);
    return found.empty() ? nullptr : found.back();
}

std::vector<std::string> Driver::TakeErrors() {
    return std::exchange(parts_->errors, {});
}

const std::vector<std::string>& Driver::LogLines() const {
    return parts_->logLines;
}

std::vector<std::string> Driver::TakeSounds() {
    return parts_->sounds.TakeHeard();
}

Platform::VirtualCalendar& Driver::Calendar() {
    return parts_->calendar;
}

Platform::LocalPlatform& Driver::LocalPlatform() {
    return CurrentSession().GetPlatform();
}

Platform::Faults& Driver::Faults() {
    return LocalPlatform().GetFaults();
}

Server::GameServer* Driver::OwnServer() {
    return CurrentSession().OwnServer();
}

}  // namespace VEY::Brackwell
