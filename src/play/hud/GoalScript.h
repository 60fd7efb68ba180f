#pragma once

#include <vector>

#include "engine/Engine.h"
#include "records/MainRecords.h"

namespace VEY::Brackwell {

/// One goal of the level, and its widget beside the dock. What is collected counts at once; the count that
/// is shown trails it while the collected thing is still flying here.
class GoalScript : public Component {
public:
    static constexpr float DefaultGoalImageScale = 0.64f;

    /// True for a level without goals.
    static bool IsAllObjectivesCompleted();
    static std::vector<Ref<GoalScript>> GetGoals();
    /// Logs a goal whose type this game does not know.
    static bool IsKnown(const LoadedObjectiveData2& objective);
    static Sprite ObjectiveSprite(ObjectiveType type);

    /// Set `LoadedObjectiveData` first.
    void Setup();
    /// Without `refreshText`, call `RefreshText(amount)` when the thing lands.
    void AddToCollected(int amount, bool refreshText);
    /// Moves the shown count; 0 makes it the true one.
    void RefreshText(int justAddedAmount);
    bool IsCompleted() const { return collected >= LoadedObjectiveData.Count; }
    /// False only for a combo that the cards left on the board are too few for.
    bool IsCompletable() const;
    void OnClicked();

    LoadedObjectiveData2 LoadedObjectiveData;
    int collected = 0;
    /// Whether it is shown as met. True at first, so that a goal met from the start does not burst.
    bool completed = true;
    /// Where collected things fly to.
    Ref<Object> GoalImage;

private:
    void Configure(const Properties& properties) override;
    void ShowAsMet(bool met);
    void AnimateGoalAdded();
    void AnimateGoalCompleted();

    Ref<SpriteRenderer> ObjectiveImage;
    Ref<Text> progressText;
    Ref<Text> valueText;
    int lastCollected = 0;
};

}  // namespace VEY::Brackwell
