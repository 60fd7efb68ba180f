/*
 * Shows or hides a panel of buttons, at once or with an unfolding animation; hiding is immediate
 * either way. To unfold, the background slides to its end position while its fill grows, and a
 * routine for each button waits its turn before fading that button in. The number of buttons picks
 * the size, positions and timing. Opening again in the middle of an unfolding first completes the
 * background's tweens and stops the waiting routines.
 */
#include "ui/menu/FoldingMenuControllerScript.h"

#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kButtonStagger = 0.03f;
constexpr float kButtonFadeSeconds = 0.15f;

/// How the background comes out. Most numbers of buttons have a way of their own.
struct Unfolding {
    Vec2 size;
    float endY;
    float startY = -4.5f;
    float seconds = 0.3f;
    float firstButtonDelay = 0.13f;
};

Unfolding UnfoldingOf(const Object& background, std::size_t buttons) {
    const Vec2 size = background.Size();
    switch (buttons) {
        case 5: return {.size = {1.1f, 6.383f}, .endY = 1.474f};
        case 4: return {.size = size, .endY = 0.69f};
        case 3: return {.size = size, .endY = 0.26f};
        case 2:
            return {.size = {size.x, 3.33f},
                    .endY = -0.347f,
                    .startY = -3.115f,
                    .seconds = 0.2f,
                    .firstButtonDelay = 0.06f};
        // Any other number of buttons keeps the background's present size and height as the goal.
        default: return {.size = size, .endY = background.LocalPosition().y};
    }
}

}  // namespace

REGISTER_COMPONENT(FoldingMenuControllerScript);

void FoldingMenuControllerScript::Configure(const Properties& properties) {
    properties.Read("ShownAtStart", ShownAtStart);
    MenuPanel = Child("MenuPanel");
    background_ = MenuPanel->Child<Image>("PanelMask/Background");
    PanelButtons = MenuPanel->Child("Buttons").Children();
}

void FoldingMenuControllerScript::OnStart() {
    if (const Ref<ButtonScript> toggle = Self().Get<ButtonScript>())
        toggle->onClickMethod = [this] { ShowToggle(); };
    // Without animation the background and the buttons stay as the template laid them out.
    ShowMenu(ShownAtStart, false);
}

void FoldingMenuControllerScript::ShowMenu(bool show, bool animate) {
    isShown = show;
    MenuPanel->SetActive(show);
    if (show && animate) Unfold();
}

void FoldingMenuControllerScript::Unfold() {
    Object& background = background_->Self();
    // The layout below may take the background's present height as its goal, so a slide under way
    // has to reach its end first. Otherwise a menu reopened halfway would settle there.
    CompleteTweens(background);
    const Unfolding unfolding = UnfoldingOf(background, PanelButtons.size());
    background.SetSize(unfolding.size);
    background.SetLocalPosition({background.LocalPosition().x, unfolding.startY});
    background_->fillAmount = 0;
    Animate(background).LocalMoveY(unfolding.endY, unfolding.seconds);
    Animate(background).Fill(1, unfolding.seconds);

    // A button still waiting from an earlier unfolding would otherwise appear out of turn.
    StopAllRoutines();
    float delay = unfolding.firstButtonDelay;
    for (const Ref<Object>& button : PanelButtons) {
        button->SetActive(false);
        Run(FadeInMenuButtonCourutine(button, std::max(delay, 0.f)));
        // Later buttons wait less, so the last comes first. Five buttons wait 0.13, 0.10, 0.07,
        // 0.04 and 0.01 seconds; a sixth would get -0.02, which is raised to 0.
        delay -= kButtonStagger;
    }
}

Routine FoldingMenuControllerScript::FadeInMenuButtonCourutine(Ref<Object> button, float delay) {
    co_await Seconds(delay);
    button->SetActive(true);
    // Set in the same step as the activation, so the button does not flash up at full strength
    // before its fade.
    button->Require<CanvasGroup>().alpha = 0;
    Animate(button).Fade(1, kButtonFadeSeconds).Eased(Ease::InQuart);
}

}  // namespace VEY::Brackwell
