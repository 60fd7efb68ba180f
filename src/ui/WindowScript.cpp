/*
 * Carries a window through its life: InitWindow fills it and starts its entrance, HideWindow
 * starts its exit, and FinishClosing reports the end and schedules destruction. The flags
 * initialised_ and closing_ go from false to true once and are never reset, so a window object
 * cannot be shown again after it has closed. The slide is only motion, while the fade of equal
 * length carries the completion callbacks. GUIControllerScript is told twice, first when closing
 * begins and again when it is over.
 */
#include "ui/WindowScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideDistance = 2;
/// A closed window stays a while, unseen, so that what its last button started can finish.
constexpr float kLingerSeconds = 0.5f;
constexpr float kShowVolume = 0.96f;
constexpr float kHideVolume = 0.6f;

}  // namespace

void WindowScript::Configure(const Properties& properties) {
    properties.Read("XOffset", XOffset);
}

void WindowScript::OnCreate() {
    TestMode = World::Current().SceneName() == "Windows";
    if (const Ref<GameControllerScript> game = GameControllerScript::Inst) {
        Api::LogDebug("{} created in status {}", Self().name, ToString(game->GameStatus()));
    }
}

void WindowScript::InitWindow() {
    const auto& queue = GUIControllerScript::Inst->WindowsInQueue;
    if (initialised_ || closing_ || std::ranges::count(queue, Ref(*this)) > 0) return;
    initialised_ = true;

    Api::Log("{}:: InitWindow()", Self().name);
    BeforeShow();
    AudioManager::PlayEffect(Sounds_UI_PopupShow, kShowVolume);
    RefreshWindowContent();
    // BeforeShow or RefreshWindowContent may have closed the window. Going on would restart the
    // slide and reset the alpha under the exit that is already running.
    if (closing_) return;

    SetToArrivedPosition();
    Slide(kSlideDistance, 0);
    Self().Require<CanvasGroup>().alpha = 0;
    fade_ = Animate().Fade(1, kSlideSeconds).OnComplete([this] { WindowArrivedToPosition(); });
    OnShow();
}

void WindowScript::HideWindow() {
    // Asked twice, since what BeforeHide calls may close the window too.
    if (closing_ || !BeforeHide() || closing_) return;
    // Set before the calls below, so that a HideWindow reached from any of them stops at the
    // guard.
    closing_ = true;

    Api::LogDebug("WindowScript.HideWindow() {}", Self().name);
    AudioManager::PlayEffect(Sounds_UI_PopupHide, kHideVolume);
    SetButtonsActive(false);
    Slide(0, -kSlideDistance);
    // Stops an entrance fade that is still under way, which would pull the alpha towards 1 while
    // the new fade pulls it to 0.
    fade_.Kill();
    fade_ = Animate().Fade(0, kSlideSeconds).OnComplete([this] { FinishClosing(); });
    GUIControllerScript::Inst->RemoveWindow(*this);
    GUIControllerScript::Inst->HideTooltip();
    OnHide();
}

void WindowScript::FinishClosing() {
    // The window is transparent by now but exists for another 0.5 s, and its hit boxes would go on
    // catching clicks meant for what lies behind.
    for (const Ref<HitBox>& box : Self().GetInBranch<HitBox>()) box->enabled = false;
    GUIControllerScript::Inst->WindowFinishedClosing(*this);
    Self().DestroyAfter(kLingerSeconds);
}

void WindowScript::HideWindowInstant() {
    // If HideWindow came first, it has already taken the window out of the controller, so only the
    // final report and the destruction remain.
    if (!std::exchange(closing_, true)) GUIControllerScript::Inst->RemoveWindow(*this);
    GUIControllerScript::Inst->WindowFinishedClosing(*this);
    Self().Destroy();
}

bool WindowScript::CloseWindowFromOutside() {
    HideWindow();
    return true;
}

void WindowScript::SetToArrivedPosition() {
    Self().SetX(Camera::Main().position.x + XOffset);
}

void WindowScript::Slide(float fromY, float toY) {
    slide_.Kill();
    Self().SetY(fromY);
    slide_ = Animate().MoveY(toY, kSlideSeconds);
}

ButtonScript& WindowScript::Connect(std::string_view path, std::function<void()> onClick) {
    auto& button = Child<ButtonScript>(path);
    button.onClickMethod = [this, onClick = std::move(onClick)] {
        // Checked here as well, in case a late refresh makes the button active again.
        if (closing_) return;
        // A sample in the "Windows" scene has no game behind it, so each of its buttons just closes it.
        if (TestMode) return HideWindow();
        onClick();
    };
    return button;
}

void WindowScript::SetText(std::string_view path, std::string_view text) {
    Child<Text>(path).SetText(text);
}

void WindowScript::SetButtonsActive(bool active) {
    for (const Ref<ButtonScript>& button : Self().GetInBranch<ButtonScript>())
        button->SetButtonActive(active, false);
}

}  // namespace VEY::Brackwell
