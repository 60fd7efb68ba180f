/*
 * Counts down on a card and hops between cards, keeping the rules ahead of the picture.
 * DecreaseCounter ends any running jump, records the undo, lowers the count, and then hands over
 * to JumpTo or, with no count or no target left, to JumpAway. MoveInto changes the owning card and
 * its feature list at once, while the tweens only bring the drawing after it. The frog outlives
 * its own departure, hidden in the list of its last card, so that the undo step can bring it back.
 */
#include "features/cards/counters/FeatureFrog.h"

#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"
#include "ui/widgets/SpriteRendererText.h"

namespace VEY::Brackwell {
namespace {

constexpr float kVolume = 0.72f;
constexpr float kLongJumpFrom = 200 / FeatureScript::cardPixelsToUnits;
constexpr float kLongJumpSeconds = 0.3667f;
constexpr float kShortJumpSeconds = 0.2333f;
constexpr float kLateSoundSeconds = 0.23f;
constexpr float kCroakChance = 0.2f;
constexpr float kLandingTurnSeconds = 0.1f;
/// The frog is drawn head up, and jumps head first.
constexpr float kPictureFacing = 90;

// A draw below 0.85 moves the eyes, 0.9 blinks, and 0.97 shows the tongue.
std::string PickIdleTrigger() {
    const float chance = Random::ForShow().Value();
    if (chance < 0.85f) return fmt::format("Eyes{}", Random::ForShow().Range(1, 5));
    return chance < 0.95f ? "Blink" : "Tongue";
}

// The drop sound of a long jump waits 0.23 of its 0.3667 seconds, so that it is heard close to the
// landing. The croak is an extra that about one jump in five gets.
void PlayJumpSounds(bool isLong) {
    if (isLong) {
        AudioManager::PlayEffectDelayed(Sounds_Card_Feature_Frog_Drop, kVolume, kLateSoundSeconds);
    } else {
        AudioManager::PlayEffect(Sounds_Card_Feature_Frog_Drop, kVolume);
    }
    if (Random::ForShow().Value() >= kCroakChance) return;
    AudioManager::PlayEffect(isLong ? Sounds_Card_Feature_Frog_LongJump : Sounds_Card_Feature_Frog_ShortJump,
                             kVolume);
}

float DegreesOf(Vec2 way) {
    return std::atan2(way.y, way.x) / kRadiansPerDegree;
}

/// The multiple of 90 degrees nearest to a way; halfway between two, the even multiple.
float NearestRightAngle(float degrees) {
    // The way comes from positions in floats, so that an exact diagonal may come out a hair to either side.
    constexpr double kHair = 1e-4;
    // At 45.001 degrees, quarters is 0.50001, within the hair of a half, so the even 0 wins where
    // plain rounding would give 90. At 135 degrees, below is 1, which is odd, so the result is
    // 180.
    const double quarters = degrees / 90.0;
    const double below = std::floor(quarters);
    const bool isHalf = std::abs(quarters - below - 0.5) < kHair;
    // For a negative odd number fmod gives -1, not 1, so the test compares with 0. Thus -45
    // degrees has below at -1 and goes to 0.
    const bool belowIsEven = std::fmod(below, 2.0) == 0;
    const double nearest = !isHalf ? std::round(quarters) : belowIsEven ? below : below + 1;
    return static_cast<float>(nearest * 90);
}

// A way straight up is 90 degrees, which leaves the body unturned at 0.
void LeapAlong(Object& body, Vec2 way) {
    body.SetRotation(DegreesOf(way) - kPictureFacing);
    body.Require<Animator>().SetTrigger("Jump");
}

PlayScript::Cards FreeCards() {
    // Works on a copy, since the filter below must not take cards off the board.
    PlayScript::Cards cards = PlayScript::Inst->cards;
    std::erase_if(
        cards, [](const auto& card) { return card->IsCardPlayBlocked() || card->HasFrontalFeature(true); });
    return cards;
}

}  // namespace

REGISTER_COMPONENT(FeatureFrog);

void FeatureFrog::Configure(const Properties& properties) {
    FeatureScript::Configure(properties);
    CounterSR = Graphics->Child<SpriteRendererText>("Body/CounterSR");
}

void FeatureFrog::Setup() {
    FeatureScript::Setup();
    Self().name = fmt::format("FeatureFrog_{}", ParentCard->Id);
    AmountActive = LoadedFeatureData.Value;
    // Stays hidden until HandleCardEndedFlying fades it in.
    ShowRenderer(*Graphics, false);
}

void FeatureFrog::HandleCardEndedFlying() {
    // Comes before the test, since it sends off a frog that has no count left.
    RefreshCounter();
    if (IsActive()) FadeInRenderer(*Graphics);
}

void FeatureFrog::OnCardUnblocked() {
    Api::LogDebug("OnCardUnblocked()");
    IgnoreOneMove = true;
}

void FeatureFrog::OnEnable() {
    if (ParentCard) SetInView(IsActive());
    Run(PlayAnimations(Random::ForShow().Range(2.f, 7.f)));
}

void FeatureFrog::OnUpdate() {
    // The body turns with each jump, and this keeps the number upright in the world.
    CounterSR->Self().SetRotation(0);
}

Routine FeatureFrog::PlayAnimations(float secondsDelay) {
    for (;; secondsDelay = Random::ForShow().Range(1.f, 11.f)) {
        co_await Seconds(secondsDelay);
        // The loop goes on while the frog is inactive, so a frog that an undo revives needs no
        // restart.
        if (IsActive()) Graphics->Require<Animator>().SetTrigger(PickIdleTrigger());
    }
}

void FeatureFrog::RefreshCounter() {
    // A step larger than the count takes it below zero: 2 less 3 shows as 0, not -1.
    CounterSR->SetText(std::to_string(std::max(AmountActive, 0)));
    if (!IsActive()) JumpAway();
}

float FeatureFrog::FacingDegrees() const {
    return Api::NormalizeAngle(Graphics->Rotation() + kPictureFacing);
}

void FeatureFrog::DecreaseCounter(int amount, bool addUndo) {
    // The counter step has already left the layout in which the move was made.
    if (!IsActive() || ParentCard->IsCardPlayBlocked(this, true)) return;
    // So that the undo finds it at rest, as it was before this step.
    FinishJump();
    // Must run before the count drops and the frog moves, since UndoJump captures the present
    // card, list place, turn and count.
    if (addUndo) RecordUndo(&AmountActive, UndoJump());

    AmountActive -= amount;
    RefreshCounter();
    // RefreshCounter has already sent the frog away if the count ran out.
    if (!IsActive()) return;

    const PlayScript::Cards targets = FreeCards();
    if (targets.empty()) return JumpAway();
    // The target changes play, so it is drawn from ForRules and not from ForShow, which serves the
    // idle animations and sounds.
    JumpTo(*Random::ForRules().Pick(targets));
}

UndoStep FeatureFrog::UndoJump() {
    const auto index =
        std::ranges::find(ParentCard->features, Ref<FeatureScript>(*this)) - ParentCard->features.begin();
    return [this, card = ParentCard, index, count = AmountActive, turn = Graphics->LocalRotation()] {
        // Has to precede MoveInto, because the landing callback works on whatever ParentCard is at
        // that time.
        FinishJump();
        MoveInto(*card, index);
        Land();
        Graphics->SetLocalRotation(turn);
        AmountActive = count;
        // Needs the restored count; with the old zero it would call JumpAway again.
        RefreshCounter();
        ShowRenderer(*Graphics, true);
    };
}

void FeatureFrog::JumpTo(CardScript& target) {
    // Taken before MoveInto, which points ParentCard at the target.
    CardScript& origin = *ParentCard;
    const Vec2 way = target.Self().Position() - origin.Self().Position();
    const bool isLong = way.Length() > kLongJumpFrom;
    // It settles looking along the side of its new card that is nearest to the way it came.
    const float landingTurn = NearestRightAngle(DegreesOf(way) - target.Self().Rotation()) - kPictureFacing;

    MoveInto(target, std::ssize(target.features));
    // Waits until the frog is off the old card's list, so that the card is refreshed without it.
    origin.RefreshCardFacing(true, false, true);
    // Raises the frog for the flight; Land sorts it back among the features of its card.
    OnCardOrderLayerChanged(SortingLayer::UILayer, FeatureEffects::kOrder);
    PlayJumpSounds(isLong);
    LeapAlong(*Graphics, way);
    // MoveInto kept the world position, so the local one is now the offset from the new card, and
    // moving it to zero ends on that card.
    jumpTween =
        Animate().LocalMove({}, isLong ? kLongJumpSeconds : kShortJumpSeconds).Eased(Ease::InOutCubic);
    jumpTween.OnComplete([this, landingTurn] {
        Land();
        // landingTurn is relative to the card, so the frog's world rotation is added. On an
        // unturned card, a way of (3, 1) is 18.4 degrees, rounds to 0 and gives -90: head to the
        // right.
        rotationTween = Animate(Graphics).RotateTo(Self().Rotation() + landingTurn, kLandingTurnSeconds);
    });
}

/// Its object goes along at once, so that it never ends with a card that it has left.
void FeatureFrog::MoveInto(CardScript& card, std::ptrdiff_t index) {
    // Runs while ParentCard is still the old card, as its counterpart below runs only once it is
    // the new one.
    OnFeatureDeactivated();
    std::erase(ParentCard->features, Ref<FeatureScript>(*this));
    // The list may have become shorter since an undo step noted the index; index 2 in a list of
    // one inserts at 1.
    card.features.insert(card.features.begin() + std::min(index, std::ssize(card.features)), *this);
    ParentCard = card;
    OnFeatureActivated();

    const Vec2 position = Self().Position();
    Self().SetParent(card.Self());
    Self().SetPosition(position);
}

void FeatureFrog::Land() {
    Self().SetLocalPosition({});
    ParentCard->SortFeature(*this);
}

void FeatureFrog::FinishJump() {
    // The jump goes first, since its completion callback assigns rotationTween; in the other order
    // a new turn could be left running.
    jumpTween.Complete();
    rotationTween.Complete();
}

void FeatureFrog::JumpAway() {
    constexpr float kDistance = 15;
    constexpr float kSeconds = 1;

    FinishJump();
    // Clears a count that may still be above zero, as when no free card is left.
    AmountActive = 0;
    OnFeatureDeactivated();
    // A separate object does the leaving and is destroyed after it. It has to be lifted before the
    // frog's own graphics are hidden.
    Object& leaver = FeatureEffects::Lift(*Graphics);
    ShowRenderer(*Graphics, false);
    leaver.Child("Body/CounterSR").SetActive(false);

    // Leaves to the side of the world's centre that it is on, and to the left from the exact
    // middle.
    const Vec2 way{leaver.Position().x > 0 ? kDistance : -kDistance, 0};
    LeapAlong(leaver, way);
    // Slows the jump animation to 0.3667 of its speed, so that one long jump fills the whole
    // second.
    leaver.Require<Animator>().speed = kLongJumpSeconds / kSeconds;
    FeatureEffects::Animate(leaver).Move(leaver.Position() + way, kSeconds);
    leaver.DestroyAfter(kSeconds);
    AudioManager::PlayEffectDelayed(Sounds_Card_Feature_Frog_LongJump, kVolume, kLateSoundSeconds);
    ParentCard->RefreshCardFacing(true, false, true);
}

}  // namespace VEY::Brackwell
