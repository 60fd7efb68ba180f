/*
 * Shows a glowing firefly on a card and, when the card is played, sends a separate flyer to the
 * lantern. The feature stays invisible from Setup() until the card has landed, then a routine
 * pulses its aura for as long as it is active. Playing the card clears AmountActive, which ends
 * the pulsing and prevents a second flight.
 */
#include "features/cards/visitors/FeatureFirefly.h"

#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "play/PlayScript.h"
#include "play/hud/LanternScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr float kVolume = 0.864f;
constexpr float kGlowSeconds = 1.3f;
constexpr float kBrightest = 0.8f;
constexpr float kDimmest = 0.2f;

void FlyToLantern(Vec2 from) {
    constexpr float kFlightSeconds = 2.2f;
    // Where the lantern will hang once it has come down, whatever the screen's shape.
    const float lanternHeight = Camera::Main().View().max.y + PlayUIScript::kTopAreaShownY;

    const Ref<LanternScript> lantern = PlayScript::Inst->LanternScript;
    // The lantern is told before the flight starts and again on arrival, so each launch makes one
    // pair of calls.
    lantern->FireflyIsIncoming();

    // The flyer is an object of its own, so the feature can hide its graphics at once while the
    // flight goes on.
    Object& flyer = FeatureEffects::Spawn(Template::Named("features/effects/Firefly"), from);
    const Tweener flight = FeatureEffects::Animate(flyer);
    flight.MoveY(lanternHeight, kFlightSeconds).Eased(Ease::Linear);
    flight.Fade(0, 0.2f).Delayed(kFlightSeconds - 0.1f).Eased(Ease::OutCubic);
    // Both axes take 2.2 seconds, but the height rises evenly while the sideways move eases in and
    // out, which bends the path. The end of this move delivers the firefly and destroys the flyer.
    flight.MoveX(lantern->Lantern->Position().x, kFlightSeconds)
        .Eased(Ease::InOutCubic)
        .OnComplete([&flyer, lantern] {
            AudioManager::PlayEffect(Sounds_UI_LanternFF, kVolume);
            lantern->OnFireflyArrived();
            flyer.Destroy();
        });
}

}  // namespace

REGISTER_COMPONENT(FeatureFirefly);

void FeatureFirefly::Configure(const Properties& properties) {
    FeatureScript::Configure(properties);
    sRenderer = Graphics->Child<SpriteRenderer>("Aura");
}

void FeatureFirefly::Setup() {
    FeatureScript::Setup();
    ShowRenderer(*Graphics, false);
    sRenderer->color.a = 0;
}

void FeatureFirefly::HandleCardEndedFlying() {
    FadeInRenderer(*Graphics);
    // The range reaches below 0 on purpose: a negative value lengthens the first rise instead of
    // delaying it.
    Run(AnimateFireflyFeature(Random::ForShow().Range(-1.1f, 2.f)));
}

// The firefly hovers before the card, and its glow lies behind it.
void FeatureFirefly::OnCardOrderLayerChanged(SortingLayer layer, int order) {
    FeatureScript::OnCardOrderLayerChanged(layer, order);
    sRenderer->SetSorting(layer, order - 1);
}

/// A delay below 0 draws the first brightening out instead, so that no two fireflies glow in step.
Routine FeatureFirefly::AnimateFireflyFeature(float secondsDelay) {
    if (secondsDelay > 0) co_await Seconds(secondsDelay);
    // A delay of -0.6 makes the first rise 1.3 + 0.6 = 1.9 seconds; later ones take 1.3.
    // IsActive() is asked once per full pulse, so a pulse under way is finished after the card is
    // played.
    for (float rise = kGlowSeconds - std::min(secondsDelay, 0.f); IsActive(); rise = kGlowSeconds) {
        co_await Animate(sRenderer).Fade(kBrightest, rise).Eased(Ease::OutCubic).Finished();
        co_await Animate(sRenderer).Fade(kDimmest, kGlowSeconds).Finished();
    }
}

bool FeatureFirefly::HandleCardPlayed(bool /*addUndoStep*/) {
    FeatureScript::HandleCardPlayed(false);
    Api::LogDebug("FeatureFirefly HandleCardPlayed() start");
    if (!IsActive()) return true;

    AudioManager::PlayEffect(Sounds_Card_Firefly, kVolume);
    FlyToLantern(Graphics->Child("Insect").Position());
    // Cleared so that another call stops at the check above and sends no second firefly.
    AmountActive = 0;
    ShowRenderer(*Graphics, false);
    return true;
}

}  // namespace VEY::Brackwell
