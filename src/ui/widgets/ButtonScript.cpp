/*
 * Turns mouse and touch input into one press and click sequence, with colours, a tooltip, a sound
 * and callbacks. The mouse is tracked by isClicked and a finger by pressingTouch; both feed the
 * same press and completion steps, and RefreshColor derives the colour from them and isActive. A
 * release on the button completes the click, while the late update cancels a press that ended
 * elsewhere. The tracking state has to change before those steps run, or the colour would show the
 * old state.
 */
#include "ui/widgets/ButtonScript.h"

#include "app/audio/AudioManager.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kColorSeconds = 0.12f;
constexpr int kAncestorsInName = 3;

/// Takes a copy, since the action may give the button another.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Notify(ButtonScript::OnClickAction action) {
    if (action) action();
}

}  // namespace

REGISTER_COMPONENT(ButtonScript);

void ButtonScript::Configure(const Properties& properties) {
    properties.Read("ButtonSprite", ButtonSprite);
    properties.Read("ButtonSprite2", ButtonSprite2);
    properties.Read("NormalColor", NormalColor);
    properties.Read("InactiveColor", InactiveColor);
    properties.Read("PressedColor", PressedColor);
    properties.Read("TooltipOffset", TooltipOffset);
}

void ButtonScript::OnClickStarted() {
    if (!isActive) return;
    Api::LogDebug("OnClickStarted()");
    isClicked = true;
    HandleButtonPress();
}

void ButtonScript::OnClickEnded() {
    Api::LogDebug("OnClickEnded()");
    // Without a press that began on this button, a release here does nothing.
    if (isActive && std::exchange(isClicked, false)) HandleButtonPressCompleted();
}

void ButtonScript::OnTouchStarted(const Touch& touch) {
    if (!isActive) return;
    // A second finger takes the press over, and the release of the first is then ignored.
    pressingTouch = touch.fingerId;
    HandleButtonPress();
}

void ButtonScript::OnTouchEnded(const Touch& touch) {
    if (!isActive || touch.fingerId != pressingTouch) return;
    pressingTouch = kNoFinger;
    HandleButtonPressCompleted();
}

void ButtonScript::OnMouseOverStarted() {
    if (isActive) Notify(onMouseOverStarted);
}

void ButtonScript::OnMouseOverEnded() {
    if (isActive) Notify(onMouseOverEnded);
}

void ButtonScript::HandleButtonPress() {
    if (!TooltipText.empty()) {
        GUIControllerScript::Inst->ShowTooltip(TooltipText, Self().Position() + TooltipOffset, false);
    }
    RefreshColor(true);
    Notify(onPressedMethod);
}

void ButtonScript::HandleButtonPressCompleted() {
    RefreshColor(true);
    // A button without a click action makes no sound either.
    if (!onClickMethod) return;
    Api::LogDebug("HandleButtonPressCompleted() button: {}", GetFullButtonName());
    AudioManager::PlayEffect(Sounds_UI_Click);
    // The action comes last, as it may change this button.
    Notify(onClickMethod);
}

// A release on the button has been handled by now, so a press that is over has ended somewhere else.
void ButtonScript::OnLateUpdate() {
    if (pressingTouch != kNoFinger && !IsFingerStillDown()) {
        // Cleared before the cancelling, so that the colour goes back to normal and the callback
        // runs once.
        pressingTouch = kNoFinger;
        CancelPress();
    }
    if (isClicked && !Input::IsMouseHeld()) {
        isClicked = false;
        CancelPress();
    }
}

// A button that is hidden while pressed would not see the release.
void ButtonScript::OnDisable() {
    if (!isClicked && pressingTouch == kNoFinger) return;
    isClicked = false;
    pressingTouch = kNoFinger;
    // Set without a tween, so the button has its resting colour when it is shown again. The cancel
    // callback is not called on this path.
    RefreshColor(false);
}

void ButtonScript::CancelPress() {
    Notify(onPressCancelled);
    RefreshColor(true);
}

// A finger that is missing from the list of touches counts as lifted, just like one whose touch is
// over.
bool ButtonScript::IsFingerStillDown() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.fingerId == pressingTouch && !touch.IsOver();
    });
}

void ButtonScript::SetButtonActive(bool active, bool changeColor) {
    isActive = active;
    if (!active) isClicked = false;
    if (changeColor) RefreshColor(false);
}

void ButtonScript::ToggleColliders(bool enable) {
    // Affects only the hit box; isActive and the colour stay as they are.
    Self().Require<HitBox>().enabled = enable;
}

void ButtonScript::SetCaption(std::string_view caption) {
    Child<Text>("Text").SetText(caption);
}

void ButtonScript::RefreshColor(bool tween) {
    const bool pressed = isClicked || pressingTouch != kNoFinger;
    // Inactive wins over pressed, so a button switched off in the middle of a press shows the
    // inactive colour.
    SetColor(!isActive ? InactiveColor : pressed ? PressedColor : NormalColor, tween);
}

void ButtonScript::SetColor(Color color, bool tween) {
    const std::array graphics{ButtonSprite, ButtonSprite2};
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        // An earlier tint still running would go on writing over the new colour. It is completed
        // even when the new colour is set at once.
        colorTweens_[i].Complete();
        if (!graphics[i]) continue;
        if (tween) {
            colorTweens_[i] = Animate(graphics[i]).Tint(color, kColorSeconds);
        } else {
            graphics[i]->color = color;
        }
    }
}

void ButtonScript::SetButtonMaterial(Material material) {
    if (ButtonSprite) ButtonSprite->material = material;
}

Material ButtonScript::GetButtonMaterial() const {
    // Without a main sprite the answer is the normal material, and the setter above does nothing.
    return ButtonSprite ? ButtonSprite->material : Material::Normal;
}

std::string ButtonScript::GetFullButtonName() const {
    std::string name = Self().name;
    Ref<Object> ancestor = Self().Parent();
    // Goes from the button outwards and stops at the root or after three ancestors: a button A
    // inside B inside C gives A-B-C.
    for (int count = 0; ancestor && count < kAncestorsInName; ++count, ancestor = ancestor->Parent()) {
        name += '-' + ancestor->name;
    }
    return name;
}

}  // namespace VEY::Brackwell
