/*
 * Turns a queue of raw events into the state that one frame sees. Feed only appends; BeginFrame
 * clears what lasted a single frame, then takes events from the front until MustWait holds one
 * back. Events are never reordered, so one that waits also delays everything behind it.
 */
#include "engine/input/Input.h"

namespace VEY {

using Kind = InputEvent::Kind;

void Input::Feed(InputEvent event) {
    Now().waiting_.push_back(std::move(event));
}

void Input::BeginFrame() {
    ForgetLastFrame();
    while (!waiting_.empty() && !MustWait(waiting_.front())) {
        Take(waiting_.front());
        waiting_.pop_front();
    }
}

void Input::ForgetLastFrame() {
    mouseWentDown_ = mouseWentUp_ = pointerWentDown_ = pointerChanged_ = false;
    keysDown_ = keysUp_ = 0;
    keystrokes_.clear();
    // Finished touches go before the rest are reset, or they would turn Stationary and stay in the
    // list.
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
}

bool Input::MustWait(const InputEvent& event) const {
    // Even a move waits, or the press would be seen in the wrong place.
    if (pointerChanged_) return true;
    // Keys reported as Other share one bit, so they can't be told apart and are not held back.
    if (event.key == Key::Other) return false;
    // A modifier stays held for the frame of the key that it modifies.
    if (event.kind == Kind::KeyUp) return keysDown_ != 0;
    // Down, up and down again of one key takes three frames: the release waits for the press to
    // pass, and the second press for the release.
    return event.kind == Kind::KeyDown && ((keysDown_ | keysUp_) & Bit(event.key));
}

void Input::Take(const InputEvent& event) {
    switch (event.kind) {
        case Kind::MouseDown:
        case Kind::MouseUp:
            // Plain assignment loses no earlier press, since once one is taken pointerChanged_
            // keeps later events out of the frame.
            mouseHeld_ = mouseWentDown_ = pointerWentDown_ = event.kind == Kind::MouseDown;
            mouseWentUp_ = !mouseHeld_;
            pointerChanged_ = true;
            [[fallthrough]];
        case Kind::MouseMove: mousePosition_ = pointerPosition_ = event.position; break;
        case Kind::TouchDown: TakeTouch(event, TouchPhase::Began); break;
        case Kind::TouchMove: TakeTouch(event, TouchPhase::Moved); break;
        case Kind::TouchUp: TakeTouch(event, TouchPhase::Ended); break;
        case Kind::TouchCancel: TakeTouch(event, TouchPhase::Canceled); break;
        case Kind::KeyDown:
            keysDown_ |= Bit(event.key);
            keysHeld_ |= Bit(event.key);
            [[fallthrough]];
        case Kind::KeyRepeat: keystrokes_.push_back({.key = event.key}); break;
        case Kind::KeyUp:
            keysUp_ |= Bit(event.key);
            keysHeld_ &= ~Bit(event.key);
            break;
        case Kind::Text: keystrokes_.push_back({.text = event.text}); break;
    }
}

void Input::TakeTouch(const InputEvent& event, TouchPhase phase) {
    const Touch touch{event.fingerId, event.position, phase};
    const auto known = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    // A known finger is updated in place, which keeps the touches in the order they began.
    if (known != touches_.end()) {
        *known = touch;
    } else if (phase == TouchPhase::Began) {
        touches_.push_back(touch);
    } else {
        // A move or an end for a finger that is not listed leaves the pointer untouched.
        return;
    }
    pointerPosition_ = event.position;
    pointerWentDown_ = phase == TouchPhase::Began;
    pointerChanged_ = phase != TouchPhase::Moved;
}

}  // namespace VEY
