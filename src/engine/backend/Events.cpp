/*
 * Empties SDL's event queue and hands the mouse, finger, key and text events to the current world
 * as `InputEvent`s. `PumpEvents` picks a helper by event type, and the helper drops what the game
 * has no use for, converts the rest and passes it to `Input::Feed`. Positions leave here in
 * pixels, whatever unit SDL gave them in, so the helpers need the `Display`. Full screen and
 * pasting are dealt with on the way, and the key presses behind them are not fed.
 */
#include "engine/backend/Events.h"

#include <SDL.h>

#include "engine/backend/Display.h"
#include "engine/input/Input.h"

namespace VEY {
namespace {

using Kind = InputEvent::Kind;

// Several SDL keys may share one `Key`, as both Enter keys do. A key outside the table becomes
// `Other` and is still fed.
Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_r: return Key::R;
        default: return Key::Other;
    }
}

void FeedMouse(Kind kind, Uint32 device, int x, int y, const Display& display) {
    // SDL makes a mouse of the first finger, which arrives as a touch as well.
    if (device == SDL_TOUCH_MOUSEID) return;
    // Where a point is 1.5 pixels, the mouse at (100, 40) is fed as (150, 60).
    const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    Input::Feed({.kind = kind, .position = point * display.PixelsPerPoint()});
}

void FeedButton(Kind kind, const SDL_MouseButtonEvent& event, const Display& display) {
    if (event.button == SDL_BUTTON_LEFT) FeedMouse(kind, event.which, event.x, event.y, display);
}

void FeedFinger(Kind kind, const SDL_TouchFingerEvent& event, const Display& display) {
    // A finger on a touchpad is not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window, so 0.5 across a picture 1280 pixels
    // wide becomes 640. The mask keeps the low 31 bits of SDL's 64-bit id, so the `int` is not
    // negative and stays the same from touch to release.
    Input::Feed({.kind = kind,
                 .position = Vec2{event.x, event.y} * display.PixelSize(),
                 .fingerId = static_cast<int>(event.fingerId & SDL_MAX_SINT32)});
}

void FeedClipboard() {
    // SDL's copy of the clipboard belongs to the caller and has to go back through `SDL_free`; it
    // lives until `Feed` has returned.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Input::Feed({.kind = Kind::Text, .text = text.get()});
}

void HandleKeyDown(const SDL_KeyboardEvent& event, Display& display) {
    // The names bind to the fields of `SDL_Keysym` by position, so their order matters.
    const auto [scancode, code, modifiers, unused] = event.keysym;
    if (code == SDLK_F11 || (code == SDLK_RETURN && (modifiers & KMOD_ALT))) {
        // Holding the keys down must not flip the window back and forth. A repeat still ends in
        // this branch, so it is not fed either.
        if (!event.repeat) display.ToggleFullscreen();
    } else if (code == SDLK_v && (modifiers & KMOD_CTRL)) {
        FeedClipboard();
    } else {
        Input::Feed({.kind = event.repeat ? Kind::KeyRepeat : Kind::KeyDown, .key = ToKey(code)});
    }
}

}  // namespace

bool PumpEvents(Display& display) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Events queued behind the quit stay unread.
            case SDL_QUIT: return false;
            case SDL_MOUSEMOTION:
                FeedMouse(Kind::MouseMove, event.motion.which, event.motion.x, event.motion.y, display);
                break;
            case SDL_MOUSEBUTTONDOWN: FeedButton(Kind::MouseDown, event.button, display); break;
            case SDL_MOUSEBUTTONUP: FeedButton(Kind::MouseUp, event.button, display); break;
            case SDL_FINGERDOWN: FeedFinger(Kind::TouchDown, event.tfinger, display); break;
            case SDL_FINGERMOTION: FeedFinger(Kind::TouchMove, event.tfinger, display); break;
            case SDL_FINGERUP: FeedFinger(Kind::TouchUp, event.tfinger, display); break;
            case SDL_KEYDOWN: HandleKeyDown(event.key, display); break;
            case SDL_KEYUP: Input::Feed({.kind = Kind::KeyUp, .key = ToKey(event.key.keysym.sym)}); break;
            case SDL_TEXTINPUT: Input::Feed({.kind = Kind::Text, .text = event.text.text}); break;
        }
    }
    return true;
}

std::optional<Key> KeyNamed(std::string_view name) {
    // A `string_view` need not end in a null character, which SDL relies on, hence the copy.
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    // A key that SDL knows but `ToKey` does not list comes back as `Other`, not as nothing.
    return ToKey(code);
}

float DotsPerInch() {
    float dots = 0;
    // This is the horizontal density; SDL returns 0 for success.
    return SDL_GetDisplayDPI(0, nullptr, &dots, nullptr) == 0 ? dots : 0;
}

}  // namespace VEY
