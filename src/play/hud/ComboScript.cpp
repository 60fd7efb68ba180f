/*
 * Keeps a running count of played cards and turns it into three things: a number with a liquid
 * level, an undo step, and progress on the level's combo goal. A played card enters through
 * `OnCardPlayCompleted` and `AddComboPoints`, which saves the old count, raises it, redraws the
 * jar and then asks `FeedGoal` whether the goal gains. That gain counts in the goal at once, while
 * the goal's text waits for the small jar thrown by `FlyJarTo` to land.
 */
#include "play/hud/ComboScript.h"

#include <algorithm>

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/GameEvent.h"
#include "play/PlayScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(ComboScript);

namespace {

constexpr int kFirstComboLocation = 11;
constexpr float kFillSeconds = 0.2f;
constexpr float kFeedVolume = 0.1008f;

constexpr float kJarRiseSeconds = 0.3f;
constexpr float kJarFallSeconds = 0.4f;
constexpr float kJarFlightSeconds = kJarRiseSeconds + kJarFallSeconds;
constexpr float kJarRise = 1.5f;
constexpr float kJarTilt = 25;
constexpr float kSparklesSeconds = 2;

/// The jar narrows at its foot and at its neck.
float SurfaceWidth(float fill) {
    // With 20 points to a full jar, 0 points and 19 or more give the narrow surface, and 1 to 18
    // the wide one.
    return fill < 0.05f || fill > 0.9f ? 0.6f : 1;
}

}  // namespace

void ComboScript::Configure(const Properties&) {
    Liquid = Child<Image>("Graphics/Jar/Liquid");
    BubblesMask = Child<Image>("Graphics/Jar/BubblesMask");
    Surface = Child("Graphics/Surface");
    number_ = Child<Text>("Text");
}

void ComboScript::OnCreate() {
    Inst = this;
}

void ComboScript::OnStart() {
    Child<Text>("Ribbon/Text").SetText(LangResources::Data().Str_Combo);
    ResetComboPoints(false);
}

void ComboScript::ResetComboPoints(bool undoAble) {
    comboEnabled = GameControllerScript::Inst->CurrentLocation() >= kFirstComboLocation;
    number_->Self().SetActive(comboEnabled);
    // This comes before the count is cleared, because `RecordUndo` captures the count as it
    // stands.
    if (undoAble) RecordUndo();
    comboPoints = 0;
    RefreshComboPoints();
}

void ComboScript::OnCardPlayCompleted(bool addUndo) {
    AddComboPoints(1, addUndo);
    // The trigger runs even where combos are disabled and `AddComboPoints` has returned early.
    GameEvent::RunComboAddedTrigger(addUndo);
}

void ComboScript::AddComboPoints(int amount, bool addUndo) {
    if (amount <= 0 || !comboEnabled) return;
    if (addUndo) RecordUndo();
    comboPoints += amount;
    RefreshComboPoints();
    FeedGoal(addUndo);
}

void ComboScript::RefreshComboPoints() {
    number_->SetText(std::to_string(comboPoints));
    // The cast keeps this from being an integer division: 5 points give 0.25, and 20 or more give
    // 1.
    const float fill = std::min(static_cast<float>(comboPoints) / FullJarComboPoints, 1.f);
    Animate(Liquid).Fill(fill, kFillSeconds);
    Animate(BubblesMask).Fill(fill, kFillSeconds);

    const Object& liquid = Liquid->Self();
    Surface->scale.x = SurfaceWidth(fill);
    // The surface takes as long as the two fills, so that it rides on top of the liquid.
    Animate(Surface).AnchoredMoveY(liquid.anchoredPosition.y + liquid.LocalRect().At({0, fill}).y,
                                   kFillSeconds);
}

void ComboScript::RecordUndo() {
    PlayScript::Inst->AddUndoStepOnce(&comboPoints, [this, before = comboPoints] {
        comboPoints = before;
        RefreshComboPoints();
    });
}

void ComboScript::FeedGoal(bool addUndo) {
    const Ref<GoalScript> goal = PlayUIScript::Inst->GetObjective(ObjectiveType::Combos);
    // Reaching `Value` does not end the combo. With a `Value` of 5 and a `Count` of 2, the fifth
    // and the sixth card in a row each add one.
    if (!goal || comboPoints < goal->LoadedObjectiveData.Value || goal->IsCompleted()) return;
    AudioManager::PlayEffect(Sounds_Card_Butterfly, kFeedVolume);
    goal->AddToCollected(1, false);
    FlyJarTo(*goal);
    // Unlike the gain, the undo moves the shown count at once, even if the jar is still in the
    // air.
    if (addUndo) PlayScript::Inst->AddUndoStep([goal] { goal->AddToCollected(-1, true); });
}

void ComboScript::FlyJarTo(GoalScript& goal) {
    Object& jar = Template::Named("play/hud/ComboJarDummy").Instantiate(PlayScript::Inst->Level().Self());
    const Vec2 from = number_->Self().Position();
    const Vec2 to = goal.GoalImage->Position();
    jar.SetPosition(from);

    const Tweener flight = goal.Animate(jar);
    flight.RotateBy(kJarTilt, kJarFlightSeconds).Eased(Ease::OutQuart);
    flight.Scale(GoalScript::DefaultGoalImageScale, kJarFlightSeconds).Eased(Ease::Linear);
    flight.MoveX(to.x, kJarFlightSeconds).Eased(Ease::Linear);
    // Two vertical moves under one steady horizontal move make the arc: up for 0.3 seconds, then
    // down for 0.4, both ending with the 0.7 of `MoveX`.
    flight.MoveY(from.y + kJarRise, kJarRiseSeconds).Eased(Ease::OutCubic);
    flight.MoveY(to.y, kJarFallSeconds)
        .Eased(Ease::InCubic)
        .Delayed(kJarRiseSeconds)
        .OnComplete([&goal, &jar] {
            jar.Child<ParticleEmitter>("Graphics").Stop();
            // Only the picture goes on landing; the object stays for 2 more seconds so that
            // sparkles already emitted can die out.
            jar.Child<SpriteRenderer>("Graphics").enabled = false;
            jar.DestroyAfter(kSparklesSeconds);
            goal.RefreshText(1);
        });
}

}  // namespace VEY::Brackwell
