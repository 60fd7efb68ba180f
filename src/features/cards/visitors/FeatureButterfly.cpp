/*
 * Perches a butterfly at the edge of a card and, when the card is played, sends it to the
 * butterfly goal. HandleCardPlayed credits the goal at once and hides the perched graphics, while
 * a lifted object makes the flight and refreshes the goal's text on arrival. The undo takes the
 * credit back and shows the perched butterfly again.
 */
#include "features/cards/visitors/FeatureButterfly.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr float kFlightSeconds = 2;
constexpr float kTrailSeconds = 2;

/// Values count down the columns of a grid of three by three, leaving out its centre.
Vec2 PerchOf(int value) {
    // Cell 4 is the centre, so values from 4 on move up by one. Value 4 becomes cell 5, in column
    // 1 and the bottom row, and gives the side (0, -1).
    const int cell = value > 3 ? value + 1 : value;
    const int column = cell / 3;
    const Vec2 side{static_cast<float>(column - 1), static_cast<float>(1 - cell % 3)};
    // Even cells are the corners, which lie 3 pixels further in on each axis than the middles of
    // the edges.
    const Vec2 reach = cell % 2 == 0 ? Vec2{31, 48} : Vec2{34, 51};
    return side * reach / FeatureScript::cardPixelsToUnits;
}

}  // namespace

REGISTER_COMPONENT(FeatureButterfly);

void FeatureButterfly::Setup() {
    FeatureScript::Setup();
    ShowRenderer(*Graphics, false);
    SetupButterFly();
}

void FeatureButterfly::SetupButterFly() {
    const Vec2 perch = PerchOf(LoadedFeatureData.Value);
    Self().SetLocalPosition(perch);
    // By the corner rank it peeps out from behind the card.
    if (perch.x <= 0 && perch.y > 0) ordersAboveCard_ = -1;
    Self().SetRotation(static_cast<float>(Random::ForShow().Range(-20, 20)));
}

void FeatureButterfly::HandleCardEndedFlying() {
    FadeInRenderer(*Graphics);
}

void FeatureButterfly::OnEnable() {
    Run(AnimateButterflyFlap(Random::ForShow().Range(2.f, 8.f)));
}

Routine FeatureButterfly::AnimateButterflyFlap(float secondsDelay) {
    for (;; secondsDelay = Random::ForShow().Range(2.5f, 9.f)) {
        co_await Seconds(secondsDelay);
        // An inactive butterfly only skips the flap, so the loop is still running if an undo
        // brings it back.
        if (IsActive()) Graphics->Require<Animator>().SetTrigger("FlapTrigger");
    }
}

bool FeatureButterfly::HandleCardPlayed(bool addUndoStep) {
    FeatureScript::HandleCardPlayed(false);
    // Leaves may have kept the card on the board after its butterfly flew.
    if (!IsActive()) return true;

    AudioManager::PlayEffect(Sounds_Card_Butterfly, 0.1008f);
    AmountActive = 0;
    if (const Ref<GoalScript> goal = PlayUIScript::Inst->GetObjective(ObjectiveType::Butterflies)) {
        // Counts now, though the butterfly arrives two seconds later, so the goal's state does not
        // depend on the animation.
        goal->AddToCollected(1, false);
        FlyTo(*goal);
        if (addUndoStep) RecordUndo(&AmountActive, [this, goal] { UndoHandleCardPlayed(*goal); });
    } else {
        Api::LogError("FeatureButterfly HandleCardPlayed() There is no butterfly objective! Location: {}",
                      GameControllerScript::Inst->CurrentLocation());
    }
    // Comes after FlyTo, which lifts its flyer from these graphics while they still show.
    ShowRenderer(*Graphics, false);
    return true;
}

void FeatureButterfly::FlyTo(GoalScript& goal) {
    Object& flyer = FeatureEffects::Lift(*Graphics);
    flyer.Require<Animator>().SetBool("FlyToDestination", true);
    flyer.Child<ParticleEmitter>("Particles").Play();
    // Outlasts the flight by the trail's two seconds, so that particles already in the air can die
    // out.
    flyer.DestroyAfter(kFlightSeconds + kTrailSeconds);

    const Vec2 destination = goal.GoalImage->Position();
    const float headDown = flyer.Position().x < destination.x ? -180 : 180;
    const Tweener flight = FeatureEffects::Animate(flyer);
    // Height and width move on separate curves, which bends the path; the ease dips away from the
    // goal before it climbs.
    flight.MoveY(destination.y, kFlightSeconds).Eased(Ease::InBack);
    // Takes off the present tilt, so that it ends exactly upside down: from 15 degrees, -180 - 15
    // turns it by -195 to -180.
    flight.RotateBy(headDown - ShortestTurn(0, flyer.Rotation()), kFlightSeconds).Eased(Ease::OutQuad);
    FeatureEffects::Animate(flyer.Child("Butterfly")).Fade(0, kFlightSeconds).Eased(Ease::InQuint);
    // The goal is held by a Ref and tested, since it may be gone by the time the flight ends.
    flight.MoveX(destination.x, kFlightSeconds).Eased(Ease::InOutQuad).OnComplete([&flyer, goal = Ref(goal)] {
        flyer.Child<ParticleEmitter>("Particles").Stop();
        if (goal) goal->RefreshText(1);
    });
}

void FeatureButterfly::UndoHandleCardPlayed(GoalScript& goal) {
    goal.AddToCollected(-1, true);
    ShowRenderer(*Graphics, true);
    // Set by hand, since the count was already 0 when the step was recorded.
    AmountActive = 1;
}

}  // namespace VEY::Brackwell
