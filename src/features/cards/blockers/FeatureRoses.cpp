/*
 * Drops all cut roses together and lets the stems wilt with the last of them. Unlock leaves the
 * counting to BlockerFeature, whose routine calls ShedPieces after the delay. Copies do the
 * falling, while the originals are only hidden and can be shown again.
 */
#include "features/cards/blockers/FeatureRoses.h"

#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"

namespace VEY::Brackwell {
namespace {

constexpr float kCutSeconds = 0.77f;
constexpr float kWiltSeconds = 0.7f;

void DropRose(const Object& rose) {
    Object& bloom = FeatureEffects::Lift(rose);
    bloom.DestroyAfter(kCutSeconds);
    FeatureEffects::Burst(Template::Named("features/effects/Petals"), bloom.Position());

    // Steers drift and spin together: 0.5 moves the bloom 25 pixels to the right and turns it by
    // -60 degrees.
    const float side = Random::ForShow().Range(-1.f, 1.f);
    const Tweener fall = FeatureEffects::Animate(bloom);
    fall.MoveX(bloom.Position().x + side * Px(50), kCutSeconds);
    fall.MoveY(bloom.Position().y - Px(130), kCutSeconds).Eased(Ease::InBack);
    fall.RotateBy(-side * 120, kCutSeconds);
    fall.Fade(0, kCutSeconds).Eased(Ease::InQuart);
}

}  // namespace

REGISTER_COMPONENT(FeatureRoses);

void FeatureRoses::Configure(const Properties& properties) {
    BlockerFeature::Configure(properties);
    Stems = Graphics->Child("Stems");
    pieces_ = Graphics->Child("Roses").Children();
}

void FeatureRoses::Unlock(int amount, float animateDelay, bool addUndo) {
    // Gives the middle picture back at once rather than after the fall. It has to come before
    // TakePieces, which changes the count compared here.
    if (amount == AmountActive) OnFeatureDeactivated();
    TakePieces(amount, animateDelay, addUndo);
}

void FeatureRoses::RefreshBlockedActiveLocks() {
    BlockerFeature::RefreshBlockedActiveLocks();
    // Also rescues stems caught wilting by an undo, as ShowRenderer ends the fade and restores the
    // alpha.
    ShowRenderer(*Stems, IsActive());
}

Routine FeatureRoses::ShedPieces() {
    // Asked before the loop, which hides the roses and leaves NextPieceToShed() nothing to find.
    if (!IsActive() && NextPieceToShed()) {
        AudioManager::PlayEffect(Sounds_Card_Feature_Blocked_1, 0.288f);
        FadeOutRenderer(*Stems, kWiltSeconds);
    }
    while (const Ref<Object> rose = NextPieceToShed()) {
        DropRose(*rose);
        rose->SetActive(false);
    }
    // One wait serves all the roses, since they start in the same frame, and it outlasts the
    // wilting of 0.7 s.
    co_await Seconds(kCutSeconds);
}

}  // namespace VEY::Brackwell
