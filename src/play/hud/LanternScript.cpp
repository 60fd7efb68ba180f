/*
 * Slides a lantern into view when a firefly sets out, counts the firefly on arrival, and slides it
 * away after a short pause. `incomingFlies` ties these steps together: `MoveToPosition` refuses to
 * hide the lantern while it is above 0, so one `FireflyIsIncoming` belongs to each
 * `OnFireflyArrived`.
 */
#include "play/hud/LanternScript.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/GameControllerScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(LanternScript);

namespace {

constexpr int kFirefliesPerStep = 4;
/// After these, the whole lantern shines.
constexpr int kOverlaySteps = 4;
constexpr float kLingerSeconds = 0.5f;
constexpr float kSlowSlideSeconds = 0.5f;

}  // namespace

void LanternScript::Configure(const Properties&) {
    Lantern = Child("Lantern");
    Graphics = Child<Animator>("Graphics");
    glowOverlay_ = Child<Image>("Graphics/GlowOverlay");
    Glow = Child<Image>("Graphics/Glow");
    count_ = Child<Text>("Plaque/Text");
}

void LanternScript::OnStart() {
    // Without a user state the count stays at 0.
    if (const auto& user = GameControllerScript::Inst->UserState) Fireflies = user->Fireflies;
    Refresh();
}

void LanternScript::FireflyIsIncoming() {
    ++incomingFlies;
    MoveToPosition(true, true);
}

void LanternScript::OnFireflyArrived() {
    // The twentieth firefly starts the count over: 19 becomes 0, not 20.
    if (++Fireflies >= MaxFireflies) Fireflies = 0;
    // `ForgetIncomingFlies` may have cleared the number already, so it is kept from going below 0.
    incomingFlies = std::max(incomingFlies - 1, 0);
    ProgressLoader::Inst->AddEventFireflyAdded();
    Graphics->SetTrigger("FireflyArrived");
    Refresh();
    MoveToPositionAfterDelay(false, true, kLingerSeconds);
}

void LanternScript::ForgetIncomingFlies() {
    // This has to come first, or `MoveToPosition` would refuse to hide.
    incomingFlies = 0;
    MoveToPosition(false, false);
}

void LanternScript::Refresh() {
    count_->SetText(fmt::format("{}/{}", Fireflies, MaxFireflies));
    // 0 to 3 fireflies give step 0 and 12 to 15 give step 3, the last with an overlay; 16 to 19
    // give step 4.
    const int step = std::max(Fireflies, 0) / kFirefliesPerStep;
    glowOverlay_->enabled = step < kOverlaySteps;
    Glow->enabled = !glowOverlay_->enabled;
    if (glowOverlay_->enabled) {
        glowOverlay_->sprite = Sprite::Named(fmt::format("hud/lantern/overlay/{}", step));
        return;
    }
    Glow->sprite =
        step == kOverlaySteps ? Sprite::Named("hud/lantern/glow/0") : Sprite::Named("hud/lantern/glow/1");
    Glow->SetNativeSize();
}

void LanternScript::MoveToPosition(bool show, bool slow) {
    if (show == shown) return;
    if (!show && (incomingFlies > 0 || GUIControllerScript::Inst->IsGameMenuPanelShown())) return;
    shown = show;
    const float seconds = slow ? kSlowSlideSeconds : PlayUIScript::kTopAreaSlideSeconds;
    // A slide still running the other way would pull against the new one.
    KillTweens(Self());
    PlayUIScript::Inst->SlideTopArea(Self(), show, seconds);
    // Its light would still reach the screen from above the edge.
    Animate().Fade(show ? 1 : 0, seconds).Eased(show ? Ease::OutQuart : Ease::InQuart);
}

void LanternScript::MoveToPositionAfterDelay(bool show, bool slow, float delay) {
    // If 3 are on their way, the first landing leaves 2 and sets no timer. Later ones do, and
    // `MoveToPosition` checks again when the time is up.
    if (show || incomingFlies <= 1) After(delay, [this, show, slow] { MoveToPosition(show, slow); });
}

}  // namespace VEY::Brackwell
