#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Anything that can be clicked. Its object needs a `HitBox`; the input handler tells it of presses and
/// releases there, and it cancels a press that ends anywhere else.
///
/// Template attributes: `ButtonSprite` and `ButtonSprite2` (paths of graphics), the colours, `TooltipOffset`.
class ButtonScript : public Component {
public:
    using OnClickAction = std::function<void()>;

    void OnClickStarted();
    void OnClickEnded();
    void OnTouchStarted(const Touch& touch);
    void OnTouchEnded(const Touch& touch);
    void OnMouseOverStarted();
    void OnMouseOverEnded();

    void SetButtonActive(bool active, bool changeColor);
    bool IsActive() const { return isActive; }
    bool IsClicked() const { return isClicked; }
    /// Takes the button out of the hit test, or puts it back.
    void ToggleColliders(bool enable);

    /// Shows `caption` in the child "Text".
    void SetCaption(std::string_view caption);
    void RefreshColor(bool tween);
    void SetColor(Color color, bool tween);
    void SetButtonMaterial(Material material);
    Material GetButtonMaterial() const;
    /// Its name and those of up to three ancestors, as "A-B-C-D".
    std::string GetFullButtonName() const;

    OnClickAction onClickMethod;
    OnClickAction onPressedMethod;
    OnClickAction onPressCancelled;
    OnClickAction onMouseOverStarted;
    OnClickAction onMouseOverEnded;

    Color NormalColor = kWhite;
    Color InactiveColor{0.5f, 0.5f, 0.5f, 1};
    Color PressedColor{0.8f, 0.8f, 0.8f, 1};
    /// Shown on a press, unless it is empty.
    std::string TooltipText;
    Vec2 TooltipOffset;
    /// The graphics that take the colours; either may be absent.
    Ref<Graphic> ButtonSprite;
    Ref<Graphic> ButtonSprite2;

protected:
    void Configure(const Properties& properties) override;
    void OnStart() override { RefreshColor(false); }
    void OnDisable() override;

private:
    static constexpr int kNoFinger = -1;

    void OnLateUpdate() override;
    void HandleButtonPress();
    void HandleButtonPressCompleted();
    void CancelPress();
    bool IsFingerStillDown() const;

    std::array<Tween, 2> colorTweens_;
    int pressingTouch = kNoFinger;
    bool isClicked = false;
    bool isActive = true;
};

}  // namespace VEY::Brackwell
