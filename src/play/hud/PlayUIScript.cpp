/*
 * Runs the panels around the board: it lays them out for the camera's size, holds the level's
 * goals, slides the coins, lives and lantern in and out, and handles the undo, menu and end
 * buttons. `Configure` finds the parts and wires the clicks, while the top areas are made later by
 * `InitTopPanelButtons`, so code that touches them checks first that they exist. Whether those
 * areas show follows from the game menu being open, apart from a brief flash of the coins and the
 * lantern's own wish to stay. Clicks are passed on to `PlayScript`, `ProgressLoader` or a window.
 */
#include "play/hud/PlayUIScript.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/PlayScript.h"
#include "play/cards/CardSpriteList.h"
#include "play/hud/GoalScript.h"
#include "play/hud/LanternScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(PlayUIScript);

namespace {

/// Past this aspect ratio the left panel leaves the screen's edge, by at most `kMostLeftInset`.
constexpr float kWideAspect = 1.65f;
constexpr float kMostLeftInset = 0.6f;
/// On wider screens the things on the table stay together.
constexpr float kWidestTable = Px(1400);
/// Their middles, from the top left and the top right corner.
constexpr Vec2 kScoreInset{Px(153), Px(44)};
constexpr float kEndLevelInset = Px(130);

constexpr int kMostLivesToBuyMore = 3;
constexpr float kGiveUpVolume = 1.15f;
constexpr float kEndLevelGoneY = 1.7f;

GUIControllerScript& Gui() {
    return *GUIControllerScript::Inst;
}

}  // namespace

void PlayUIScript::Configure(const Properties&) {
    LeftPanel = Child("LeftPanel");
    BottomPanel = Child("BottomPanel");
    TopPanel = Child("TopPanel");
    BoostsArea = LeftPanel->Child("BoostsArea");
    ScoreArea = LeftPanel->Child("ScoreArea");
    EndLevelButton = TopPanel->Child("EndLevelButton");
    PanelOverlay = BottomPanel->Child("PanelOverlay");
    PanelOverlayGraphics = PanelOverlay->Child("PanelOverlayGraphics");

    const Object& table = BottomPanel->Child("MainPanel");
    UndoButton = table.Child<ButtonScript>("UndoButton");
    CardsInDeckCounter = table.Child("CardsInDeckCounter");
    DockGoalsArea = table.Child("GoalsBoard/DockGoalsArea");

    UndoButton->onClickMethod = [this] { OnUndoButtonClicked(); };
    table.Child<ButtonScript>("MenuButton").onClickMethod = [this] { OnMenuButtonClicked(); };
    EndLevelButton->Child<ButtonScript>("Graphics").onClickMethod = [this] { OnEndLevelButtonClicked(); };
}

void PlayUIScript::OnCreate() {
    Inst = this;
}

void PlayUIScript::OnStart() {
    UndoButton->Child<Text>("Caption").SetText(LangResources::Data().Str_Undo);
    // The title is a sibling of the goals area, hence the step up in the path.
    DockGoalsArea->Child<Text>("../Title/Text").SetText(LangResources::Data().Str_Goals);
    InitPlayUIScript();
}

void PlayUIScript::InitPlayUIScript() {
    Api::LogDebug("InitPlayUIScript()");
    DebugMiniCards = CardSpriteList::IsCardSpritesForSmallDevices();
    RefreshUndoButton();
    ShowEndLevelButton(false, false);
    CardsInDeckCounter->Child<Text>("Text").color.a = 0;
    // `OnStart` can get here before the lantern has been made.
    if (LanternArea) LanternArea->ForgetIncomingFlies();
}

void PlayUIScript::RefreshGUIPositioning(float cameraHalfWidth, float cameraHalfHeight) {
    const float aspect = cameraHalfWidth / cameraHalfHeight;
    // Half sizes of 9 and 5 give an aspect of 1.8, so the inset is 0.15 and `left` is -8.85. From
    // an aspect of 2.25 on, the inset stays at 0.6.
    const float left = std::clamp(aspect - kWideAspect, 0.f, kMostLeftInset) - cameraHalfWidth;
    LeftPanel->anchoredPosition.x = left;
    ScoreArea->SetPosition({left + kScoreInset.x, cameraHalfHeight - kScoreInset.y});

    BottomPanel->anchoredPosition.y = -cameraHalfHeight;
    BottomPanel->sizeDelta.x = std::min(2 * cameraHalfWidth, kWidestTable);
    // The table's edge is painted for 21:9, and is stretched beyond that.
    PanelOverlay->scale.x = std::max(1.f, 2 * cameraHalfWidth / GameAssetsScript::kOverlaySize.x);

    TopPanel->SetY(cameraHalfHeight);
    // Negating `left` mirrors the left panel's inset, so the button keeps the same distance from
    // the right side.
    EndLevelButton->anchoredPosition.x = -left - kEndLevelInset;
    MoveTopPanelButtonsToPosition();

    PlayScript::Inst->GameplayBG->Self().sizeDelta.y = 2 * cameraHalfHeight;
}

// Goals

void PlayUIScript::AddObjective(const LoadedObjectiveData2& objectiveData) {
    Api::LogDebug("AddObjective() adding objective. Type: {}", ToString(objectiveData.Type));
    // A goal that is skipped here never enters `Objectives`, so it cannot keep the level from
    // being completed.
    if (!GoalScript::IsKnown(objectiveData)) return;
    auto& goal = Template::Named("play/hud/Goal").Instantiate<GoalScript>(DockGoalsArea);
    // `Setup` reads the type, the count and the value, so the data must be in place before it.
    goal.LoadedObjectiveData = objectiveData;
    goal.Setup();
    goal.Self().SetActive(false);
    Objectives.emplace_back(goal);
}

void PlayUIScript::ClearObjectives() {
    DockGoalsArea->DestroyChildren();
    // The list goes together with the widgets, since other methods follow its references. While it
    // is empty, `IsAllObjectivesCompleted` returns true.
    Objectives.clear();
}

void PlayUIScript::RefreshGoalsPositioning() {
    const std::vector<Ref<Object>> widgets = DockGoalsArea->Children();
    GUIControllerScript::FitTransformsIntoArea(widgets, *DockGoalsArea);
    // A divider belongs to the widget on its right, so the first widget gets none, and a single
    // goal shows no line.
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        Object& divider = widgets[i]->Child("Divider");
        // Neighbours at 2 and 5 put it at 3.5. The widgets must have been fitted into the area by
        // now, because their final positions are used.
        divider.SetX(Lerp(widgets[i - 1]->Position().x, widgets[i]->Position().x, 0.5f));
        divider.SetActive(true);
    }
}

// Gives the first goal of that type, or an empty reference that the caller has to test for.
Ref<GoalScript> PlayUIScript::GetObjective(ObjectiveType objectiveType) const {
    for (const Ref<GoalScript>& goal : Objectives) {
        if (goal->LoadedObjectiveData.Type == objectiveType) return goal;
    }
    return {};
}

// `RefreshText` calls this when a goal's shown count reaches its target.
void PlayUIScript::CheckObjectivesProgress() {
    if (GoalScript::IsAllObjectivesCompleted()) PlayScript::Inst->CompleteIsReady();
}

// The coins, the lives and the lantern

void PlayUIScript::InitTopPanelButtons() {
    // The areas are built on the first call; later calls only move them.
    if (!CoinsArea) {
        const auto create = [this](Template area) -> Object& {
            Object& object = area.Instantiate(TopPanel);
            // They start out hidden, so that the first showing slides them in.
            object.anchoredPosition.y = kTopAreaHiddenY;
            return object;
        };
        CoinsArea = create(Template::Named("play/hud/CoinsArea"));
        LivesArea = create(Template::Named("play/hud/LivesArea"));
        LanternArea = create(Template::Named("play/hud/LanternArea")).Require<LanternScript>();
        CoinsArea->Require<ButtonScript>().onClickMethod = [this] { OnBuyCoinsClicked(); };
        LivesArea->Require<ButtonScript>().onClickMethod = [this] { OnLivesAreaClicked(); };
        PlayScript::Inst->LanternScript = LanternArea;
    }
    MoveTopPanelButtonsToPosition();
}

void PlayUIScript::MoveTopPanelButtonsToPosition() {
    // The three areas are made together, so testing one is enough. Layout may run before they
    // exist.
    if (!CoinsArea) return;
    const bool show = Gui().IsGameMenuPanelShown();
    SlideTopArea(*CoinsArea, show);
    SlideTopArea(*LivesArea, show);
    // The lantern is asked instead of being slid directly, since it stays down while fireflies are
    // on their way.
    LanternArea->MoveToPosition(show, false);
}

void PlayUIScript::SlideTopArea(Object& area, bool show, float seconds) {
    // Coming in, an area slows towards its place; going out, it starts slowly and speeds up.
    Animate(area)
        .AnchoredMoveY(show ? kTopAreaShownY : kTopAreaHiddenY, seconds)
        .Eased(show ? Ease::OutQuart : Ease::InQuart);
}

void PlayUIScript::MoveCoinsToPositionForDuration(float duration) {
    // With the menu open the coins are in view already, and the flash would end by hiding them.
    if (!CoinsArea || Gui().IsGameMenuPanelShown()) return;
    // The earlier flash would otherwise hide the coins in the middle of the new one.
    coinsFlash_.Stop();
    coinsFlash_ = Run(FlashCoins(duration));
}

Routine PlayUIScript::FlashCoins(float duration) {
    constexpr float kDropSeconds = 0.12f;
    Animate(CoinsArea).AnchoredMoveY(kTopAreaShownY, kDropSeconds).Eased(Ease::InQuart);
    // The drop is added to the wait, so the coins rest in view for the whole `duration`: with 1
    // second they leave after 1.12.
    co_await Seconds(kDropSeconds + duration);
    // The menu may have been opened during the wait, and then the coins belong in view.
    if (Gui().IsGameMenuPanelShown()) co_return;
    Animate(CoinsArea).AnchoredMoveY(kTopAreaHiddenY, kTopAreaSlideSeconds).Eased(Ease::OutQuart);
}

void PlayUIScript::ShowMenuPanel(bool show) {
    Gui().ToggleGameMenuPanel(show, true);
    MoveTopPanelButtonsToPosition();
}

void PlayUIScript::OnMenuButtonClicked() {
    Gui().ToggleGameMenuPanel(true, true);
}

void PlayUIScript::OnBuyCoinsClicked() {
    Gui().ToggleGameMenuPanel(false, true);
    Gui().ShowBuyCoinsWindow(OpenWindowMethod::OpenNow);
}

void PlayUIScript::OnLivesAreaClicked() {
    Gui().ToggleGameMenuPanel(false, true);
    // With 4 lives or more the click just closes the menu.
    if (GameControllerScript::Inst->UserState->Lives > kMostLivesToBuyMore) return;
    Gui().CreateWindow(GUIControllerScript::WindowGetMoreLivesPrefab(), OpenWindowMethod::OpenNow);
}

// Ending the level

void PlayUIScript::ShowEndLevelButton(bool show, bool giveUp) {
    // Once the level is completing, even a request to show the button hides it.
    if (!show || PlayScript::Inst->CompletingLevel) {
        EndLevelButton->SetActive(false);
        return;
    }
    // The look is set before the check below, so a button already in view can turn from giving up
    // to ending the level without sliding in again.
    SetEndLevelLook(giveUp);
    if (IsEndLevelButtonShown()) return;

    EndLevelButton->SetActive(true);
    if (giveUp) AudioManager::PlayEffect(Sounds_GoalFailed, kGiveUpVolume);
    // It starts one button height above its resting place and bounces down to 0.
    EndLevelButton->anchoredPosition.y = EndLevelButton->Size().y;
    // The slide started by a click ends by switching the button off, so it must not run on beneath
    // this one.
    endLevelSlide_.Kill();
    endLevelSlide_ = Animate(EndLevelButton).AnchoredMoveY(0, 0.75f).Eased(Ease::OutBounce);
}

void PlayUIScript::SetEndLevelLook(bool giveUp) {
    const Object& frame = EndLevelButton->Child("Graphics/Frame");
    for (const char* light : {"GlowGreen", "RaysGreen"}) frame.Child(light).SetActive(!giveUp);
    for (const char* light : {"GlowRed", "RaysRed"}) frame.Child(light).SetActive(giveUp);
    frame.Child<Image>("Button/ButtonImage").sprite =
        giveUp ? Sprite::Named("hud/give-up") : Sprite::Named("hud/end-level");
    const LangData& texts = LangResources::Data();
    frame.Child<Text>("Button/Text").SetText(giveUp ? texts.Str_GIVEUP : texts.Str_ENDLEVEL);
}

void PlayUIScript::OnEndLevelButtonClicked() {
    if (PlayScript::Inst->CompletingLevel) return;
    Gui().ToggleGameMenuPanel(false, true);
    // The goals decide what the click does, not the look the button last had: with a goal unmet it
    // asks before quitting.
    if (!GoalScript::IsAllObjectivesCompleted()) {
        Gui().CreateWindow(GUIControllerScript::WindowQuitLevelPrefab(), OpenWindowMethod::OpenNow);
        return;
    }
    endLevelSlide_.Kill();
    endLevelSlide_ = Animate(EndLevelButton).AnchoredMoveY(kEndLevelGoneY, 0.1f).Eased(Ease::Linear);
    // The button is switched off only when it has left, 0.1 seconds later; the level's completion
    // starts without waiting for that.
    endLevelSlide_.OnComplete([this] { EndLevelButton->SetActive(false); });
    PlayScript::Inst->StartCompleteLevelCoroutine(true);
}

// Undo

void PlayUIScript::RefreshUndoButton() {
    const PlayScript& play = *PlayScript::Inst;
    Object& cost = UndoButton->Child("Graphics/UndoCost");
    // A level with no undo used yet shows no price, which also clears the badge left from the
    // level before.
    if (play.UndosUsed <= 0) {
        cost.SetActive(false);
    } else if (!cost.IsActiveSelf()) {
        // The price is written once, when the badge comes, and stays for the level.
        Api::LogDebug("Activating UndoCost, PlayScript.Inst.UndosUsed = {}", play.UndosUsed);
        cost.SetActive(true);
        cost.Child<Text>("Text").SetText(fmt::format("-{}", GameControllerScript::Inst->UndoPrice));
    }
    // The button follows the stored undo steps, so this has to be called again whenever they
    // change.
    UndoButton->SetButtonActive(!play.UndoMethods.IsEmpty(), true);
}

void PlayUIScript::OnUndoButtonClicked() {
    const PlayScript& play = *PlayScript::Inst;
    // An active button is not enough, as the board may be busy at the moment of the click.
    if (!play.AcceptsMoves() || !play.CanUndo()) return;
    // The first undo is free, and the second explains the price; later ones are paid without asking.
    if (play.UndosUsed == 1) {
        Gui().CreateWindow(GUIControllerScript::WindowGetUndoPrefab(), OpenWindowMethod::OpenNow);
    } else {
        // The free first undo takes this path too, with `UndosUsed` still at 0.
        ProgressLoader::Inst->BuyUndo();
    }
}

}  // namespace VEY::Brackwell
