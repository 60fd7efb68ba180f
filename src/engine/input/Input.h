#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"

namespace VEY {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Either some typed UTF-8 text, or a key that went down or repeated.
struct Keystroke {
    Key key = Key::Other;
    std::string text;
};

struct InputEvent {
    // clang-format off
    enum class Kind {
        MouseMove, MouseDown, MouseUp,
        TouchDown, TouchMove, TouchUp, TouchCancel,
        KeyDown, KeyRepeat, KeyUp, Text,
    };
    // clang-format on

    Kind kind = Kind::MouseMove;
    Vec2 position;
    int fingerId = 0;
    Key key = Key::Other;
    std::string text;
};

/// What the player does in this frame. Positions are screen pixels; the camera turns them into world units.
///
/// A frame sees at most one press or release of a pointer, and one change of each key. What comes faster
/// waits for the next frame, so the quickest tap is still a press and then a release, each in its own place.
class Input : public Service {
public:
    static void Feed(InputEvent event);

    static Vec2 MousePosition() { return Now().mousePosition_; }
    /// The primary button.
    static bool MouseWentDown() { return Now().mouseWentDown_; }
    static bool MouseWentUp() { return Now().mouseWentUp_; }
    static bool IsMouseHeld() { return Now().mouseHeld_; }

    /// In the order in which they began. One that has ended is listed for one last frame.
    static const std::vector<Touch>& Touches() { return Now().touches_; }

    /// Where the mouse or a finger was last seen.
    static Vec2 PointerPosition() { return Now().pointerPosition_; }
    /// Whether the mouse button or a finger went down, which it did at `PointerPosition`.
    static bool PointerWentDown() { return Now().pointerWentDown_; }

    static bool KeyWentDown(Key key) { return Now().keysDown_ & Bit(key); }
    static bool IsKeyHeld(Key key) { return Now().keysHeld_ & Bit(key); }
    static const std::vector<Keystroke>& Keystrokes() { return Now().keystrokes_; }

    void BeginFrame() override;

private:
    static Input& Now() { return World::Use<Input>(); }
    static std::uint32_t Bit(Key key) { return 1u << static_cast<int>(key); }

    void ForgetLastFrame();
    bool MustWait(const InputEvent& event) const;
    void Take(const InputEvent& event);
    void TakeTouch(const InputEvent& event, TouchPhase phase);

    std::deque<InputEvent> waiting_;
    std::vector<Touch> touches_;
    std::vector<Keystroke> keystrokes_;
    Vec2 mousePosition_;
    Vec2 pointerPosition_;
    std::uint32_t keysHeld_ = 0;
    std::uint32_t keysDown_ = 0;
    std::uint32_t keysUp_ = 0;
    bool mouseHeld_ = false;
    bool mouseWentDown_ = false;
    bool mouseWentUp_ = false;
    bool pointerWentDown_ = false;
    bool pointerChanged_ = false;
};

}  // namespace VEY
