/*
 * Ticks a bomb down while its card is free, and sets it off when the count runs out. UpdateArmed
 * works out from the card and exploded_ whether the fuse burns; card events reach it through
 * RefreshArmed, which adds the sound. DecreaseCounter changes the count only while the bomb is
 * armed, and OnUpdate flickers the spark and shakes the bomb. Once exploded_ is set, further ticks
 * do nothing until an undo clears it.
 */
#include "features/cards/counters/FeatureBomb.h"

#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "ui/widgets/SpriteRendererText.h"

namespace VEY::Brackwell {
namespace {

constexpr float kVolume = 1.2f;
constexpr float kFlipSeconds = 0.333f;
constexpr float kFlickerSeconds = 0.033f;
constexpr int kShakesFrom = 2;
/// Below this count the spark comes a step nearer each time.
constexpr int kFuseLength = 5;
constexpr Vec2 kFuseStep = Vec2{-2, -1} / FeatureScript::cardPixelsToUnits;

/// A pale, swollen copy of the card, which the blast throws at the viewer.
void FlashGhostOf(const CardScript& card) {
    constexpr float kSeconds = 0.33f;

    // One order below the canvas that Burst gives the explosion.
    CardScript& ghost =
        CardScript::CreateCopy(card.Value(), card.Self().Position(), FeatureEffects::kOrder - 1);
    ghost.ToggleFace(card.isShown, false, false);
    Object& object = ghost.Self();
    object.SetRotation(card.Self().Rotation());
    object.scale = {2, 2};
    object.Add<CanvasGroup>().alpha = 0.5f;
    FeatureEffects::Animate(object).Scale(1.6f, kSeconds).Eased(Ease::Linear);
    FeatureEffects::Animate(object).Fade(0, kSeconds).Eased(Ease::Linear);
    object.DestroyAfter(kSeconds);
}

}  // namespace

REGISTER_COMPONENT(FeatureBomb);

void FeatureBomb::Configure(const Properties& properties) {
    FramedFeature::Configure(properties);
    Bomb = Picture->Child("Bomb");
    BombShadow = Picture->Child("BombShadow");
    Spark = Bomb->Child("Spark");
    TextSR = Bomb->Child<SpriteRendererText>("TextSR");
    // RefreshBomb measures from this place and not from the spark's last one, so the count may go
    // up again in an undo.
    sparkStartPos = Spark->LocalPosition();
}

void FeatureBomb::Setup() {
    FramedFeature::Setup();
    AmountActive = LoadedFeatureData.Value;
    RefreshBomb();
}

void FeatureBomb::OnCardToggle(bool showFace, bool animate) {
    RefreshArmed(animate);
    FramedFeature::OnCardToggle(showFace, animate);
}

void FeatureBomb::OnCardUnblocked() {
    // DecreaseCounter does not look at this flag; whoever steps the counters has to test and clear
    // it.
    IgnoreOneMove = true;
    // A card still face down has its flip ahead of it, so the sound is put off by kFlipSeconds.
    RefreshArmed(!ParentCard->isShown);
}

bool FeatureBomb::HandleCardPlayed(bool addUndoStep) {
    // A bomb that has gone off is no longer there to be disarmed.
    if (!exploded_) AudioManager::PlayEffect(Sounds_Card_Feature_Bomb_Disarm, kVolume);
    return FramedFeature::HandleCardPlayed(addUndoStep);
}

void FeatureBomb::DecreaseCounter(int amount, bool addUndo) {
    if (exploded_) return;
    // Brings _armed up to date before the test, so a bomb that becomes armed just here already
    // ticks in this call.
    RefreshArmed(false);
    if (!_armed) return;

    const int oldAmount = AmountActive;
    // May fall below 0: 1 less 2 gives -1, which explodes just the same and is shown as 0.
    AmountActive -= amount;
    if (!IsActive()) Explode(addUndo);
    RefreshBomb();
    Picture->Require<Animator>().SetTrigger("Tick");
    if (!addUndo) return;
    // Explode has recorded a step of its own for exploded_, so this one puts back only the count.
    RecordUndo(&AmountActive, [this, oldAmount] {
        AmountActive = oldAmount;
        RefreshBomb();
    });
}

void FeatureBomb::RefreshArmed(bool delayedSound) {
    if (!UpdateArmed()) return;
    if (delayedSound)
        return AudioManager::PlayEffectDelayed(Sounds_Card_Feature_Bomb_Arm, kVolume, kFlipSeconds);
    AudioManager::PlayEffect(Sounds_Card_Feature_Bomb_Arm, kVolume);
}

bool FeatureBomb::UpdateArmed() {
    // The exchange stores the new state and hands back the old, so only a change from unarmed to
    // armed returns true. A second call with nothing changed returns false, and RefreshArmed stays
    // silent.
    const bool wasArmed = std::exchange(_armed, !exploded_ && !ParentCard->IsCardPlayBlocked(this));
    Spark->SetActive(_armed);
    if (!_armed) Shake(false);
    return _armed && !wasArmed;
}

void FeatureBomb::RefreshBomb() {
    const int count = std::max(AmountActive, 0);
    TextSR->SetText(std::to_string(count));
    // A count of 7 burns no step and leaves the spark at its start; a count of 3 burns two, which
    // is 4 pixels left and 2 down.
    const auto stepsBurnt = static_cast<float>(std::max(kFuseLength - count, 0));
    Spark->SetLocalPosition(sparkStartPos + kFuseStep * stepsBurnt);
}

void FeatureBomb::OnUpdate() {
    if (!_armed) return;
    timeFromLastSparkChange += Time::Delta();
    // Limits the flicker at high frame rates. The time starts at 1, so the first armed frame
    // flickers at once.
    if (timeFromLastSparkChange <= kFlickerSeconds) return;

    timeFromLastSparkChange = 0;
    Spark->Child("Flame").SetLocalRotation(Random::ForShow().Range(0.f, 360.f));
    // Shakes at 2 and 1, not at 3. It is called with false as well, which sets the bomb straight
    // again after an undo has raised the count.
    Shake(IsActive() && AmountActive <= kShakesFrom);
}

void FeatureBomb::Shake(bool shaking) {
    Random& random = Random::ForShow();
    const float lift = shaking ? random.Range(-1.f, 1.f) / cardPixelsToUnits : 0;
    Bomb->SetLocalRotation(shaking ? random.Range(-2.f, 2.f) : 0);
    Bomb->SetLocalPosition({0, lift});
    // The shadow goes the other way by half: a bomb 1 pixel up has its shadow half a pixel down.
    BombShadow->SetLocalPosition({0, -lift / 2});
}

void FeatureBomb::Explode(bool addUndo) {
    AudioManager::PlayEffect(Sounds_Card_Feature_Bomb_Explode, 0.576f);
    FlashGhostOf(*ParentCard);
    FeatureEffects::Burst(Template::Named("features/effects/Explosion"), TextSR->Self().Position());
    // RewardsCardPlay() is false here, so the reward is released by the blast and not by playing
    // the card.
    ReleaseReward(ParentCard->Self());

    exploded_ = true;
    UpdateArmed();
    // A reward that took the card away has already played the bomb off it.
    const bool stayed = PlayScript::Inst->IsOnBoard(*ParentCard);
    if (stayed) ClearAfterBlast();
    if (!addUndo) return;
    // `stayed` is kept because the undo must mirror what was done: only a card left on the board
    // went through ClearAfterBlast. UpdateArmed comes last, as it depends on exploded_ being
    // cleared.
    RecordUndo(&exploded_, [this, stayed] {
        exploded_ = false;
        if (stayed) {
            UndoCardPlayedBase();
            SetPlayed(false);
        }
        UpdateArmed();
    });
}

void FeatureBomb::ClearAfterBlast() {
    OnFeatureDeactivated();
    SetPlayed(true);
}

}  // namespace VEY::Brackwell
