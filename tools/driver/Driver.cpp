#include "driver/Driver.h"

#include "driver/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundRecorder.h"
#include "engine/backend/Display.h"
#include "engine/backend/Events.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "launch/Session.h"
#include "platform/Calendar.h"

#include <ranges>

namespace VEY::Brackwell {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSwipeFrames = 8;

Platform::DateTime ReadStartTime(const std::string& text) {
    if (const auto time = Platform::ParseDateTime(text)) return *time;
    throw DriverError(fmt::format("\"{}\" is not a time such as 2030-01-31T12:00:00Z", text));
}

long FramesIn(double seconds) {
    return static_cast<long>(std::ceil(seconds / Driver::kFrameSeconds - 0.01));
}

std::vector<Key> ReadKeys(std::string_view names) {
    if (const auto key = KeyNamed(names)) return {*key};
    const std::size_t plus = names.find('+');
    if (plus == std::string_view::npos) throw DriverError(fmt::format("no key is named \"{}\"", names));
    std::vector<Key> keys = ReadKeys(names.substr(plus + 1));
    keys.insert(keys.begin(), ReadKeys(names.substr(0, plus)).front());
    return keys;
}

}  // namespace

struct Driver::Parts {
    explicit Parts(DriverOptions given) : options(std::move(given)), calendar(ReadStartTime(options.now)) {}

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
    /// Made for the first screenshot.
    std::unique_ptr<Display> display;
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
    const GameOptions game{.seed = options.seed, .startScene = options.scene, .devBuild = options.dev};
    parts_->session = std::make_unique<Session>(options, Session::Setup{game}, parts_->calendar);
    World::Use<Log>().console = std::bind_front(&Parts::Note, parts_.get());
    Mixer::Main().output = &parts_->sounds;
    Template::Named("scenes/" +
                    options.scene);  // a wrong name is the caller's fault, not an error of the game

    if (options.beforeStart) options.beforeStart(*this);
    if (options.location != 0) StartAtLocation(*this, options.location);
    Step();
}

void Driver::Quit() {
    if (!parts_->session) return;
    parts_->session->GetGame().Close();
    // Whether the server hears a last request must not depend on how fast it is.
    parts_->session->GetPlatform().WaitUntilIdle();
    Kill();
}

void Driver::Kill() {
    parts_->session.reset();
}

void Driver::Restart() {
    Quit();
    Start();
}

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
    parts_->session->GetPlatform().WaitUntilIdle();
    Skip(1.0 / 60);
    parts_->session->GetGame().Step(kFrameSeconds);
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || HasQuit()) return false;
        Step();
    }
    return true;
}

void Driver::Skip(double seconds) {
    parts_->calendar.Advance(std::chrono::duration<double>(seconds));
}

void Driver::Tap(std::string_view path) {
    if (!Find(path)) throw DriverError(fmt::format("no active object is called \"{}\"", path));
    const std::optional<Vec2> pixel = PixelToTap(path);
    if (!pixel) throw DriverError(fmt::format("no tap can reach \"{}\"", path));
    Tap(*pixel);
}

void Driver::Tap(Vec2 pixel) {
    const Platform::Screen& screen = parts_->options.device.screen;
    const bool onScreen = pixel.x >= 0 && pixel.y >= 0 && pixel.x < static_cast<float>(screen.width) &&
                          pixel.y < static_cast<float>(screen.height);
    if (!onScreen) {
        throw DriverError(
            fmt::format("{} {} is off the {}x{} screen", pixel.x, pixel.y, screen.width, screen.height));
    }
    Send({.kind = Kind::MouseDown, .position = pixel});
    Send({.kind = Kind::MouseUp, .position = pixel});
}

std::optional<Vec2> Driver::PixelToTap(std::string_view path) const {
    const std::vector<Ref<Object>> found = Screen::FindAll(path);
    for (const Ref<Object>& object : std::views::reverse(found)) {
        if (const auto pixel = Screen::ReachablePixel(*object)) return pixel;
    }
    return std::nullopt;
}

bool Driver::CanTap(std::string_view path) const {
    return !HasQuit() && PixelToTap(path);
}

void Driver::Swipe(Vec2 from, Vec2 to) {
    Send({.kind = Kind::TouchDown, .position = from});
    for (int frame = 1; frame <= kSwipeFrames; ++frame) {
        Send({.kind = Kind::TouchMove, .position = Lerp(from, to, static_cast<float>(frame) / kSwipeFrames)});
    }
    Send({.kind = Kind::TouchUp, .position = to});
    Step();  // the game sees that the finger has gone
}

void Driver::PressKey(std::string_view name) {
    const std::vector<Key> keys = ReadKeys(name);
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        for (const Key key : keys) Feed({.kind = kind, .key = key});
        Step();
    }
}

void Driver::Type(std::string_view text) {
    Send({.kind = Kind::Text, .text = std::string(text)});
}

void Driver::Feed(const InputEvent& event) {
    CurrentSession();
    Input::Feed(event);
}

void Driver::Send(const InputEvent& event) {
    Feed(event);
    Step();
}

void Driver::Resize(int width, int height) {
    CheckScreenSize(width, height);
    Platform::Screen& screen = parts_->options.device.screen;
    screen = {width, height, screen.dotsPerInch};
    CurrentSession().SetScreen(screen);
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    CurrentSession();
    if (!parts_->display) parts_->display = std::make_unique<Display>(Display::Options{.offscreen = true});
    parts_->display->SaveScreenshot(file);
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
