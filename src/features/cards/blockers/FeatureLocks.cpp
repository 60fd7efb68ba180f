/*
 * Shows locks coming off one after another, while BlockerFeature does the counting. Each child of
 * Graphics is one lock, with a "Locker" and an "Iron" below it. ShedPieces animates copies and
 * hides the original, so an undo only has to switch it on again. The padlock's copy belongs to the
 * level and can outlast the card, but the chain's hangs under Graphics.
 */
#include "features/cards/blockers/FeatureLocks.h"

#include "features/cards/FeatureEffects.h"

namespace VEY::Brackwell {
namespace {

constexpr float kSecondsBetweenLocks = 0.2f;
constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringDegrees = -45;

}  // namespace

REGISTER_COMPONENT(FeatureLocks);

void FeatureLocks::Configure(const Properties& properties) {
    BlockerFeature::Configure(properties);
    // Taken once, so the chain copies that FadeChain later puts under Graphics do not count as
    // locks.
    pieces_ = Graphics->Children();
}

void FeatureLocks::HandleCardEndedFlying() {
    for (const Ref<Object>& lock : pieces_) lock->Child("Locker").SetRotation(0);
    BlockerFeature::HandleCardEndedFlying();
}

Routine FeatureLocks::ShedPieces() {
    float fallSeconds = 0;
    while (const Ref<Object> lock = NextPieceToShed()) {
        fallSeconds = Random::ForShow().Range(1.f, 1.5f);
        DropPadlock(lock->Child("Locker"), fallSeconds);
        FadeChain(lock->Child("Iron"), fallSeconds);
        // This moves NextPieceToShed() on to the next lock; without it the loop would not end.
        lock->SetActive(false);
        co_await Seconds(kSecondsBetweenLocks);
    }
    // Covers the earlier locks too. The last one falls for at least 1 s, so this ends no sooner
    // than 0.2 + 1 + 0.1 = 1.3 s after its start; the one before began 0.2 s earlier and takes at
    // most 1.5 s.
    co_await Seconds(fallSeconds + 0.1f);
}

void FeatureLocks::DropPadlock(const Object& locker, float seconds) {
    Object& padlock = FeatureEffects::Lift(locker);
    padlock.Require<SpriteRenderer>().sprite = Sprite::Named("features/lock/open");
    padlock.DestroyAfter(seconds);
    FeatureEffects::Burst(Template::Named("features/effects/Links"), padlock.Position());

    // One that hangs below the usual floor must still fall.
    const float floor = std::min(Random::ForShow().Range(-2.21f, -1.43f), padlock.Position().y - 1);
    const Tweener fall = FeatureEffects::Animate(padlock);
    // InBack draws the padlock up a little before it drops.
    fall.MoveY(floor, seconds).Eased(Ease::InBack);
    Sequence()
        .Then(fall.RotateBy(kSpringDegrees, kSpringSeconds).Eased(Ease::OutQuint))
        .Then(fall.RotateTo(0, 0.5f * seconds).Eased(Ease::InCubic))
        .With(fall.Fade(0, 0.4f * seconds).Delayed(0.15f * seconds).Eased(Ease::InCubic));
}

void FeatureLocks::FadeChain(const Object& iron, float seconds) {
    Object& chain = iron.Clone(Graphics);
    chain.DestroyAfter(seconds);
    // Ends 0.1 s before the chain is destroyed: for 1.2 s it waits 0.4 and fades for 0.7. The time
    // must be longer than 0.5 s, which ShedPieces ensures by choosing at least 1.
    Animate(chain).Fade(0, seconds - 0.5f).Delayed(0.4f).Eased(Ease::InQuint);
    Animate(chain).LocalMoveY(chain.LocalPosition().y - Px(14), seconds).Eased(Ease::InQuad);
}

}  // namespace VEY::Brackwell
