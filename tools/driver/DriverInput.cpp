// What the driver does in place of the player's fingers and keyboard: each arrives as SDL's would.

#include <fmt/core.h>

#include <ranges>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/backend/Events.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "launch/Session.h"

namespace VEY::Brackwell {
namespace {

using Kind = InputEvent::Kind;

// Counts the moves between touching down and lifting; each is sent with a step of its own, so the
// drag is spread over time.
constexpr int kSwipeFrames = 8;

// Turns a name such as "A+B+C" into its keys, in the order written. The whole text is tried first,
// so a key whose own name holds a plus is found before any splitting. What stands left of the
// first plus has no plus itself, so its call returns exactly one key or throws.
std::vector<Key> ReadKeys(std::string_view names) {
    if (const auto key = KeyNamed(names)) return {*key};
    const std::size_t plus = names.find('+');
    if (plus == std::string_view::npos) throw DriverError(fmt::format("no key is named \"{}\"", names));
    std::vector<Key> keys = ReadKeys(names.substr(plus + 1));
    keys.insert(keys.begin(), ReadKeys(names.substr(0, plus)).front());
    return keys;
}

}  // namespace

void Driver::Tap(std::string_view path) {
    if (!Find(path)) throw DriverError(fmt::format("no active object is called \"{}\"", path));
    const std::optional<Vec2> pixel = PixelToTap(path);
    if (!pixel) throw DriverError(fmt::format("no tap can reach \"{}\"", path));
    Tap(*pixel);
}

void Driver::Tap(Vec2 pixel) {
    const Platform::Screen& screen = Options().device.screen;
    // The far edges are outside: on a screen 720 wide, x = 719.5 passes and x = 720 is refused.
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
    // FindAll answers in tree order, so among objects that share a path the last in the tree is
    // tried first, and an earlier one serves only if the later ones can't be reached.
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
    // Counts from 1 to the full number, so the last move lands on the target itself: from x = 0 to
    // x = 80 the moves go to 10, 20 and so on up to 80.
    for (int frame = 1; frame <= kSwipeFrames; ++frame) {
        Send({.kind = Kind::TouchMove, .position = Lerp(from, to, static_cast<float>(frame) / kSwipeFrames)});
    }
    Send({.kind = Kind::TouchUp, .position = to});
    Step();  // the game sees that the finger has gone
}

void Driver::PressKey(std::string_view name) {
    const std::vector<Key> keys = ReadKeys(name);
    // All the keys go down before one step and come up before the next, so the keys of a
    // combination are held together.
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
    Platform::Screen& screen = Options().device.screen;
    // Written through a reference into the options, where Tap reads the bounds for later pixels.
    // The density is carried over.
    screen = {width, height, screen.dotsPerInch};
    CurrentSession().SetScreen(screen);
    Step();
}

}  // namespace VEY::Brackwell
