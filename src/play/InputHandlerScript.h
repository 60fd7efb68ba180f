#pragma once

#include <map>
#include <optional>

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// The one place where pointers and keys become moves, clicks, page turns and the back key.
class InputHandlerScript : public Component {
public:
    enum class ClickType { ClickDown = 1, ClickUp, TouchStarted, TouchEnded };

    /// `touch` matters only for the two kinds of touch.
    void HandleInputHit(Vec2 clickPos, ClickType clickType, const Touch& touch);

private:
    struct FingerTrackData {
        /// In screen pixels; unknown for a finger whose press was passed over.
        std::optional<Vec2> startPosition;
        bool swipeComplete = false;
    };

    void OnStart() override;
    void OnUpdate() override;
    void CheckInput();
    void CheckMouse();
    void CheckTouches();
    void CheckSwipe(const Touch& touch);
    void ForgetLiftedFingers();
    bool MakeMove(const Object& hit) const;
    void SwipeComplete(bool toTheRight) const;

    std::map<int, FingerTrackData> fingerTrackArray;
    std::optional<int> activeSwipeFingerId;
    Ref<Object> PreviousPressedTransform;
};

}  // namespace VEY::Brackwell
