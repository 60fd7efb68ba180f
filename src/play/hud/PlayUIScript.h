#pragma once

#include <vector>

#include "engine/Engine.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

class ButtonScript;
class GoalScript;
class LanternScript;
struct LoadedObjectiveData2;

/// The interface around a level's board: its panels, its buttons and its goals.
class PlayUIScript : public Component {
public:
    static inline Ref<PlayUIScript> Inst;

    /// The anchored y of the coins, the lives and the lantern.
    static constexpr float kTopAreaShownY = -0.8f;
    static constexpr float kTopAreaHiddenY = 1.1f;
    static constexpr float kTopAreaSlideSeconds = 0.2f;

    /// Resets it for a level.
    void InitPlayUIScript();
    void RefreshGUIPositioning(float cameraHalfWidth, float cameraHalfHeight);

    // Goals

    /// The widget stays inactive until the starting window's icon lands on it.
    void AddObjective(const LoadedObjectiveData2& objectiveData);
    /// Destroys the widgets.
    void ClearObjectives();
    void RefreshGoalsPositioning();
    /// The first of that type, or none.
    Ref<GoalScript> GetObjective(ObjectiveType objectiveType) const;
    void CheckObjectivesProgress();

    // The coins, the lives and the lantern, which are in view while the game menu is

    void InitTopPanelButtons();
    void MoveTopPanelButtonsToPosition();
    void MoveCoinsToPositionForDuration(float duration);
    void SlideTopArea(Object& area, bool show, float seconds = kTopAreaSlideSeconds);
    void ShowMenuPanel(bool show);
    void OnMenuButtonClicked();
    void OnBuyCoinsClicked();
    void OnLivesAreaClicked();
    /// None until `InitTopPanelButtons` has run.
    const Ref<LanternScript>& Lantern() const { return LanternArea; }

    // Ending the level

    void ShowEndLevelButton(bool show, bool giveUp);
    bool IsEndLevelButtonShown() const { return EndLevelButton->IsActiveSelf(); }
    /// Wins the level if its goals are met, and otherwise asks whether to quit it.
    void OnEndLevelButtonClicked();

    // Undo

    void RefreshUndoButton();
    void OnUndoButtonClicked();

    /// In the level's order.
    std::vector<Ref<GoalScript>> Objectives;
    Ref<Object> DockGoalsArea;
    Ref<Object> BoostsArea;
    /// Has a child "Text".
    Ref<Object> CardsInDeckCounter;
    Ref<Object> PanelOverlay;
    Ref<Object> PanelOverlayGraphics;

    // The developer window's switches.
    int DebugLocationInput = 0;
    bool DebugWindowOpen = false;
    bool DebugHideWindows = true;
    bool DebugSlowmo = false;
    bool DebugMiniCards = false;

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;
    void OnStart() override;
    void SetEndLevelLook(bool giveUp);
    Routine FlashCoins(float duration);

    Ref<Object> LeftPanel;
    Ref<Object> BottomPanel;
    Ref<Object> TopPanel;
    Ref<Object> EndLevelButton;
    Ref<ButtonScript> UndoButton;
    Ref<Object> CoinsArea;
    Ref<Object> LivesArea;
    Ref<LanternScript> LanternArea;
    Ref<Object> ScoreArea;
    Tween endLevelSlide_;
    RoutineHandle coinsFlash_;
};

}  // namespace VEY::Brackwell
