#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class GoalScript;

/// Counts the board cards played since the last draw from the deck, and shows them as liquid in a jar.
class ComboScript : public Component {
public:
    static inline Ref<ComboScript> Inst;

    static constexpr int FullJarComboPoints = 20;

    int ComboPoints() const { return comboPoints; }
    void ResetComboPoints(bool undoAble);
    /// Call it after the card has scored, since its points go by the count before it.
    void OnCardPlayCompleted(bool addUndo);
    /// Does nothing in the first locations, which have no combos.
    void AddComboPoints(int amount, bool addUndo);
    void RefreshComboPoints();

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnStart() override;
    void RecordUndo();
    void FeedGoal(bool addUndo);
    void FlyJarTo(GoalScript& goal);

    Ref<Image> Liquid;
    Ref<Image> BubblesMask;
    Ref<Object> Surface;
    Ref<Text> number_;
    int comboPoints = 0;
    bool comboEnabled = false;
};

}  // namespace VEY::Brackwell
