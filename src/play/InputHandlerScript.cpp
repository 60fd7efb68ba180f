/*
 * Polls mouse, keys and touches once a frame and turns them into hits and swipes. A press
 * remembers the object under it, and a release over that same object is first tried as a move in
 * the level; whatever is no move goes on to the object's button and the GUI. Swipes are tracked
 * per finger and turn the pages of the map. Mouse and touch meet in `HandleInputHit`, so both
 * follow the same rules.
 */
#include "play/InputHandlerScript.h"

#include "app/GameControllerScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/windows/social/SheetPresenter.h"

namespace VEY::Brackwell {
namespace {

using ClickType = InputHandlerScript::ClickType;

/// In screen pixels, whatever their density.
constexpr float kSwipeLength = 35;

// The enum starts at 1, so `ClickDown` reads entry 0. The names must stay in the enum's order.
std::string_view NameOf(ClickType type) {
    constexpr std::string_view kNames[] = {"ClickDown", "ClickUp", "TouchStarted", "TouchEnded"};
    return kNames[static_cast<int>(type) - 1];
}

void Forward(ButtonScript& button, ClickType type, const Touch& touch) {
    switch (type) {
        case ClickType::ClickDown: return button.OnClickStarted();
        case ClickType::ClickUp: return button.OnClickEnded();
        case ClickType::TouchStarted: return button.OnTouchStarted(touch);
        case ClickType::TouchEnded: return button.OnTouchEnded(touch);
    }
}

Vec2 InWorld(Vec2 pixel) {
    return GameControllerScript::GetCamera().ScreenToWorld(pixel);
}

}  // namespace

REGISTER_COMPONENT(InputHandlerScript);

void InputHandlerScript::OnStart() {
    Api::LogDebug("InputHandlerScript.Start() in scene {}", World::Current().SceneName());
}

void InputHandlerScript::OnUpdate() {
    // The two modifiers may be held, but R has to go down in this frame, so one stroke sends one
    // report.
    if (Input::IsKeyHeld(Key::LeftCtrl) && Input::IsKeyHeld(Key::LeftAlt) && Input::KeyWentDown(Key::R)) {
        EventLogger::Inst->SendErrorReport(true);
    }
    CheckInput();
}

void InputHandlerScript::CheckInput() {
    CheckMouse();
    if (Input::KeyWentDown(Key::Escape)) GameControllerScript::Inst->HandleBackButton();
    CheckTouches();
}

void InputHandlerScript::CheckMouse() {
    // A system may send a touch as a mouse too.
    if (!Input::Touches().empty()) return;
    // The press is handled before the release, so a click that begins and ends within one frame
    // still finds its pressed object.
    if (Input::MouseWentDown()) HandleInputHit(InWorld(Input::MousePosition()), ClickType::ClickDown, {});
    if (Input::MouseWentUp()) HandleInputHit(InWorld(Input::MousePosition()), ClickType::ClickUp, {});
}

// At most one press or release a frame.
void InputHandlerScript::CheckTouches() {
    // The first finger that begins or ends finishes the frame's work: later touches in the list
    // are passed over, and the clean-up below waits for a frame without a press or release.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Ended)
            return HandleInputHit(InWorld(touch.position), ClickType::TouchEnded, touch);
        if (touch.phase == TouchPhase::Began) {
            // The finger's number may be that of one lifted a frame ago.
            if (activeSwipeFingerId == touch.fingerId) activeSwipeFingerId.reset();
            // Overwrites the whole entry, which also clears `swipeComplete` left by an earlier
            // touch with the same number.
            fingerTrackArray[touch.fingerId] = {touch.position};
            return HandleInputHit(InWorld(touch.position), ClickType::TouchStarted, touch);
        }
        CheckSwipe(touch);
    }
    ForgetLiftedFingers();
}

void InputHandlerScript::CheckSwipe(const Touch& touch) {
    // The lookup creates an entry for a finger whose press was passed over. It has no start
    // position, so that finger cannot swipe.
    FingerTrackData& finger = fingerTrackArray[touch.fingerId];
    if (!finger.startPosition || finger.swipeComplete || activeSwipeFingerId) return;
    // Only the sideways distance counts. From x = 200, a finger at 235 has not swiped yet; at 236
    // it has, to the right.
    const float moved = touch.position.x - finger.startPosition->x;
    if (std::abs(moved) <= kSwipeLength) return;

    // Holds off the other fingers until this one is lifted or starts anew, so that two fingers
    // moving together turn one page.
    activeSwipeFingerId = touch.fingerId;
    finger.swipeComplete = true;
    SwipeComplete(moved > 0);
}

// Works from the fingers still reported by the input. Without it, a swipe whose finger has gone
// would go on blocking all others.
void InputHandlerScript::ForgetLiftedFingers() {
    const auto isLifted = [](int fingerId) {
        return std::ranges::count(Input::Touches(), fingerId, &Touch::fingerId) == 0;
    };
    std::erase_if(fingerTrackArray, [&](const auto& finger) { return isLifted(finger.first); });
    if (activeSwipeFingerId && isLifted(*activeSwipeFingerId)) activeSwipeFingerId.reset();
}

// `hit` may be empty. Tooltips and the GUI's `OnClick` are told even then, so that a click beside
// everything has an effect too.
void InputHandlerScript::HandleInputHit(Vec2 clickPos, ClickType clickType, const Touch& touch) {
    GUIControllerScript& gui = *GUIControllerScript::Inst;
    const bool release = clickType == ClickType::ClickUp || clickType == ClickType::TouchEnded;
    const Ref<Object> hit = HitBox::ObjectAt(clickPos);
    if (release) gui.CloseTooltips(hit);

    if (hit) {
        Api::LogDebug("transform hit: {}, clicktype: {}, gamestatus: {}", hit->name, NameOf(clickType),
                      ToString(GameControllerScript::Inst->GameStatus()));
        // Pressing one card and letting go over another moves neither. Once a move was tried, the
        // button and `OnClick` are skipped, even if the rules turned the move down.
        if (release && hit == PreviousPressedTransform && MakeMove(*hit)) return;
        if (release) gui.ApplyTooltipReleaseRule(*hit);
        if (const Ref<ButtonScript> button = hit->Get<ButtonScript>()) Forward(*button, clickType, touch);
    }
    gui.OnClick(hit);
    // Set by presses alone, and also when nothing was hit: a press on empty space followed by a
    // release over a card plays nothing.
    if (!release) PreviousPressedTransform = hit;
}

// Says whether `hit` is something to move, not whether the move was allowed.
bool InputHandlerScript::MakeMove(const Object& hit) const {
    // Outside of play it returns false, so the release goes on to the object's button.
    if (GameControllerScript::Inst->GameStatus() != GameStatus::Play || !PlayScript::Inst) return false;
    // The deck and the joker are told by object name and cards by tag, so these strings must match
    // the scene and the templates. An object tagged `Card` must carry a `CardScript`.
    if (hit.name == "DockDeck") {
        PlayScript::Inst->NextCardToDockDest();
    } else if (hit.name == "Joker") {
        PlayScript::Inst->PlayJoker();
    } else if (hit.tag == "Card") {
        PlayScript::Inst->PlayCard(hit.Require<CardScript>(), false, true);
    } else {
        return false;
    }
    return true;
}

// A drag to the right pulls the previous page into view. Swipes are dropped while a window, the
// game menu or a sheet lies over the map.
void InputHandlerScript::SwipeComplete(bool toTheRight) const {
    const GUIControllerScript& gui = *GUIControllerScript::Inst;
    if (GameControllerScript::Inst->GameStatus() != GameStatus::Map || !MapScript::Inst) return;
    if (gui.IsAnyWindowOpen() || gui.IsGameMenuPanelShown() || SheetPresenter::IsShowing()) return;
    toTheRight ? MapScript::Inst->OnPreviousPageButtonClicked() : MapScript::Inst->OnNextPageButtonClicked();
}

}  // namespace VEY::Brackwell
