/*
 * Runs a timer on a card and releases its reward if the card is played before the time is gone.
 * Setup() loads the seconds from the feature record and OnUpdate() drains them. Being played and
 * running out both clear AmountActive, which ends the countdown. Flips of the card go through
 * show(), which also asks IsActive(), so turning the card over does not bring back a spent timer.
 */
#include "features/cards/visitors/FeatureCountDown.h"

#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "play/CardScript.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kHurrySeconds = 5;
constexpr float kExpirySeconds = 0.4f;

/// From green to red in each even second, and back in each odd one.
Color HurryColor(float secondsLeft) {
    // At 5 seconds left fmod gives 1, so red is 0 and the colour is pure green. At 4.5 it is half
    // of each, and at 4 fmod gives 0, so it is pure red.
    const float red = std::abs(std::fmod(secondsLeft, 2.f) - 1);
    return {red, 1 - red, 0};
}

}  // namespace

REGISTER_COMPONENT(FeatureCountDown);

void FeatureCountDown::Configure(const Properties& properties) {
    FeatureScript::Configure(properties);
    Counter = Graphics->Child("Counter");
    Overlay = Counter->Child<Image>("Overlay");
    seconds_ = Counter->Child<Text>("Text");
}

void FeatureCountDown::Setup() {
    FeatureScript::Setup();
    Timer = LoadedFeatureData.Value;
    lastTimerInt = LoadedFeatureData.Value;
    if (IsTimed()) DrawTime();
    Cover->SetActive(ParentCard->isShown && !ParentCard->Value().IsJoker());
    if (ParentCard->IsAnimatingToogle) ShowAfterFlip();

    AudioManager::PlayEffect(Sounds_Card_Pop, 0.72f);
    Counter->SetLocalPosition({0, 0.2f});
    Animate(Counter).LocalMove({}, 0.5f).Eased(Ease::OutBounce);
}

void FeatureCountDown::OnCardToggle(bool showFace, bool animate) {
    // A flip still waiting to show the timer must be cancelled first, or it would show it on a
    // card that has since been turned face down.
    showAfterFlip_.Stop();
    Cover->SetActive(showFace && !ParentCard->Value().IsJoker());
    if (showFace && animate) return ShowAfterFlip();
    show(showFace);
}

bool FeatureCountDown::HandleCardPlayed(bool addUndoStep) {
    // The base gets false because the step recorded below undoes the base's part itself, through
    // UndoCardPlayedBase().
    FeatureScript::HandleCardPlayed(false);
    if (!IsActive()) return true;

    AudioManager::PlayEffect(Sounds_Card_TimerTaken, 0.288f);
    FeatureEffects::Burst(Template::Named("features/effects/Sparkles"), Self().Position());
    ReleaseReward(Self());
    AmountActive = 0;
    show(false);
    // The reward's own steps take it back; this one leaves the count-down to be won again, with the time
    // it had.
    if (addUndoStep) {
        // The time is copied at the moment of play. AmountActive has to be restored before show(),
        // which hides whatever is inactive.
        RecordUndo(&AmountActive, [this, left = Timer] {
            UndoCardPlayedBase();
            AmountActive = 1;
            Timer = left;
            lastTimerInt = static_cast<int>(left);
            if (IsTimed()) DrawTime();
            show(ParentCard->isShown);
        });
    }
    return true;
}

void FeatureCountDown::show(bool show) {
    ShowRenderer(*Graphics, show && IsActive());
}

void FeatureCountDown::ShowAfterFlip() {
    show(false);
    showAfterFlip_ = After(cardToggleAnimLength / 2, [this] { show(true); });
}

void FeatureCountDown::OnUpdate() {
    if (!IsTimed() || !IsActive() || GUIControllerScript::Inst->IsAnyWindowOpen()) return;

    Timer = std::max(Timer - Time::Delta(), 0.f);
    const int wholeSeconds = static_cast<int>(Timer);
    // The exchange stands first so that the last whole second is kept up to date above the limit
    // too. Going from 6.01 to 5.99 changes it from 6 to 5 without a tick; going from 5.01 to 4.99
    // changes it to 4 and ticks.
    if (std::exchange(lastTimerInt, wholeSeconds) != wholeSeconds && Timer <= kHurrySeconds) {
        AudioManager::PlayEffect(Sounds_Card_CountDownTick, 0.144f);
        Graphics->Require<Animator>().SetTrigger("Tick");
    }
    DrawTime();
    if (Timer > 0) return;

    // With the amount cleared, the check at the top stops later frames, so expiry is handled once.
    AmountActive = 0;
    FadeOutRenderer(*Graphics, kExpirySeconds);
    OnFeatureDeactivated();
}

void FeatureCountDown::DrawTime() {
    // The test for 0 also avoids dividing by a loaded value of 0.
    Overlay->fillAmount = Timer > 0 ? Timer / LoadedFeatureData.Value : 0;
    if (Timer <= kHurrySeconds) Overlay->color = HurryColor(Timer);
    // Rounded to the nearest second, so 4.6 reads 5 and 0.4 reads 0.
    seconds_->SetText(std::to_string(std::lround(std::max(Timer, 0.f))));
}

}  // namespace VEY::Brackwell
