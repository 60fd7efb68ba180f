/*
 * Tracks one goal with two counters: `collected`, which decides whether the goal is met, and
 * `lastCollected`, which drives the text, the tick and the burst. `AddToCollected` changes the
 * first, and `RefreshText` brings the second along, either in the same call or when a flying item
 * lands. When the shown count reaches the target, the goal celebrates once and has `PlayUIScript`
 * check the whole level. Undo comes through the same path with a negative amount.
 */
#include "play/hud/GoalScript.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/PlayScript.h"
#include "play/hud/ComboScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/TooltipParentScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GoalScript);

namespace {

constexpr float kMetAlpha = 0.4f;
constexpr float kReachedVolume = 0.864f;
constexpr float kPulseScale = 0.74f;

constexpr int kBurstStars = 50;
constexpr float kBurstReach = 2;
constexpr float kBurstSeconds = 0.9f;

}  // namespace

bool GoalScript::IsAllObjectivesCompleted() {
    // This goes by `collected`, so it can be true while the last item is still in flight.
    return std::ranges::all_of(PlayUIScript::Inst->Objectives,
                               [](const Ref<GoalScript>& goal) { return goal->IsCompleted(); });
}

std::vector<Ref<GoalScript>> GoalScript::GetGoals() {
    return PlayUIScript::Inst->Objectives;
}

bool GoalScript::IsKnown(const LoadedObjectiveData2& objective) {
    // The icon table doubles as the list of known types, so a new type needs a case in
    // `ObjectiveSprite` to be accepted.
    if (ObjectiveSprite(objective.Type)) return true;
    Api::LogError("Unknown goal type: {}", static_cast<int>(objective.Type));
    return false;
}

Sprite GoalScript::ObjectiveSprite(ObjectiveType type) {
    switch (type) {
        case ObjectiveType::Butterflies: return Sprite::Named("hud/goals/icon/butterflies");
        case ObjectiveType::Combos: return Sprite::Named("hud/goals/icon/combos");
        case ObjectiveType::Cards: return Sprite::Named("hud/goals/icon/cards");
    }
    // Reached by a type number that has no case above, as loaded level data may hold.
    return {};
}

void GoalScript::Configure(const Properties&) {
    GoalImage = Child("GoalGraphics/GoalImage");
    ObjectiveImage = GoalImage->Require<SpriteRenderer>();
    progressText = Child<Text>("GoalProgressText");
    valueText = Child<Text>("GoalGraphics/GoalValueText");
}

void GoalScript::Setup() {
    const LoadedObjectiveData2& goal = LoadedObjectiveData;
    // Passing 0 copies `collected` into the shown count without a pulse.
    RefreshText(0);
    ObjectiveImage->sprite = ObjectiveSprite(goal.Type);
    valueText->SetText(goal.Value > 0 ? std::to_string(goal.Value) : "");
    Self().Require<ButtonScript>().onClickMethod = [this] { OnClicked(); };

    auto& tooltip = Self().Require<TooltipParentScript>();
    // Combos get no text here, since a click on them opens the help window instead of the tooltip.
    if (goal.Type == ObjectiveType::Butterflies) tooltip.SetText(LangResources::Data().Goal_Tip_Butterfly);
    if (goal.Type == ObjectiveType::Cards) tooltip.SetText(LangResources::Data().Goal_Tip_Cards);
}

void GoalScript::AddToCollected(int amount, bool refreshText) {
    collected += amount;
    if (refreshText) RefreshText(amount);
    // Taking something back may leave a goal unmet again, and then the button for ending the level
    // has to go.
    if (amount < 0 && !IsAllObjectivesCompleted()) PlayUIScript::Inst->ShowEndLevelButton(false, true);
}

void GoalScript::RefreshText(int justAddedAmount) {
    const int count = LoadedObjectiveData.Count;
    if (justAddedAmount > 0 && collected <= count) AnimateGoalAdded();
    // With 3 collected and one of them still flying, the shown count is 2; its landing passes 1
    // and makes it 3.
    lastCollected = justAddedAmount == 0 ? collected : lastCollected + justAddedAmount;

    // An undo can overtake what is still flying here, and take the count below 0 until that lands.
    const int shown = std::min(std::max(lastCollected, 0), count);
    const bool isCombo = LoadedObjectiveData.Type == ObjectiveType::Combos;
    progressText->SetText(isCombo ? "" : fmt::format("{}/{}", shown, count));

    // An undo that drops the shown count below the target clears `completed`, so that reaching it
    // again plays the burst again.
    if (lastCollected < count) {
        completed = false;
        ShowAsMet(false);
    } else if (!completed) {
        completed = true;
        AnimateGoalCompleted();
        AudioManager::PlayEffect(Sounds_GoalReached, kReachedVolume);
        PlayUIScript::Inst->CheckObjectivesProgress();
    }
}

bool GoalScript::IsCompletable() const {
    if (LoadedObjectiveData.Type != ObjectiveType::Combos || IsCompleted()) return true;
    // With a `Value` of 8 and 5 points, 3 cards are enough and 2 are not. The signed size matters
    // once the points exceed `Value`: the right side is then negative, and an unsigned comparison
    // would turn it into a huge number.
    return std::ssize(PlayScript::Inst->cards) >=
           LoadedObjectiveData.Value - ComboScript::Inst->ComboPoints();
}

void GoalScript::OnClicked() {
    if (LoadedObjectiveData.Type == ObjectiveType::Combos) {
        GUIControllerScript::Inst->ShowHelpWindow(SettingsIds::HelpCombo, OpenWindowMethod::OpenNow, false);
    } else {
        Self().Require<TooltipParentScript>().OnClicked();
    }
}

void GoalScript::ShowAsMet(bool met) {
    ObjectiveImage->color.a = valueText->color.a = progressText->color.a = met ? kMetAlpha : 1;
    Child("Tick").SetActive(met);
}

void GoalScript::AnimateGoalAdded() {
    if (LoadedObjectiveData.Type == ObjectiveType::Cards) return;
    // Both numbers are absolute scales, so the icon grows from 0.64 to 0.74 and returns, however
    // often it pulses.
    Sequence()
        .Then(Animate(GoalImage).Scale(kPulseScale, 0.08f).Eased(Ease::InCubic))
        .Then(Animate(GoalImage).Scale(DefaultGoalImageScale, 0.12f).Eased(Ease::InCubic));
}

void GoalScript::AnimateGoalCompleted() {
    ShowAsMet(true);
    Object& effect = Template::Named("play/hud/GoalCompletedEffect").Instantiate(Self());
    Object& pattern = effect.Child("Graphics/Star");
    Random& random = Random::ForShow();
    for (int i = 0; i < kBurstStars; ++i) {
        Object& star = pattern.Clone(pattern.Parent());
        const Vec2 to{random.Range(-kBurstReach, kBurstReach), random.Range(-kBurstReach, kBurstReach)};
        // A star fades out after 0.5 to 0.9 seconds, so many vanish before their move ends and the
        // burst thins out gradually.
        Animate(star).Fade(0, random.Range(0.5f, kBurstSeconds));
        Animate(star).LocalMove(to, kBurstSeconds);
    }
    // The pattern is only the source of the clones and has no tween of its own, so it would stay
    // standing in the middle.
    pattern.SetActive(false);
    // One second outlasts the longest tween, which takes 0.9.
    effect.DestroyAfter(1);
}

}  // namespace VEY::Brackwell
