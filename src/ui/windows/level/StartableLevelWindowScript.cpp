/*
 * Takes the player from a window into the current location. After Commit, a coroutine waits for
 * the episode's data and then either restarts in the running game or loads the GamePlay scene
 * first; both paths meet in PlayStart, which loads the level, sets up its interface and board,
 * sends the goals flying and hides the window. If the level cannot be loaded, AbandonStart ends
 * either path with a message. The flight uses windowGoals, so the goals must have been listed
 * before.
 */
#include "ui/windows/level/StartableLevelWindowScript.h"

#include <utility>

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/level/WindowsApi.h"

namespace VEY::Brackwell {

namespace {

constexpr float kEpisodePollSeconds = 0.1f;
constexpr float kSceneSettleSeconds = 0.05f;
constexpr float kHideDelay = 0.01f;
constexpr float kStartVolume = 0.3f;

constexpr float kGoalFlightSeconds = 0.5f;
/// From a goal widget's middle to its picture.
constexpr Vec2 kGoalImageOffset{0, 0.2f};

GameControllerScript& Game() {
    return *GameControllerScript::Inst;
}

}  // namespace

void StartableLevelWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    GoalsArea = Child("Pad/GoalsArea");
}

void StartableLevelWindowScript::WindowArrivedToPosition() {
    if (TestMode) return;
    // Asking starts the loading, so that the pictures are there when the level is.
    GameAssetsScript::Inst->GetGameplayBGSprite(Game().CurrentEpisode());
    GameAssetsScript::Inst->GetOverlaySprite(Game().CurrentEpisode());
}

void StartableLevelWindowScript::ListLocationGoals(bool shortVersion) {
    const auto* location = GameControllerScript::GetLocationMainData(Game().CurrentLocation());
    // Without data for the location, the area and windowGoals stay as they were.
    if (!location) return;
    windowGoals = WindowsApi::GenerateWindowObjectives(location->Objectives, *GoalsArea, shortVersion);
}

// The first call finds committed_ false and returns true; a second finds it true and returns
// false. Nothing here resets it, so a window can start or leave a level only once.
bool StartableLevelWindowScript::Commit() {
    SetButtonsActive(false);
    return !std::exchange(committed_, true);
}

void StartableLevelWindowScript::OnPlayButtonClicked() {
    if (Commit()) Run(OnPlayButtonClickedCourutine());
}

// Polls every 0.1 seconds until the episode's data is there, and does not wait at all if it
// already is. There is no time limit.
Routine StartableLevelWindowScript::OnPlayButtonClickedCourutine() {
    while (!Game().GetEpisodeData(Game().CurrentEpisode())) co_await Seconds(kEpisodePollSeconds);

    if (Game().GameStatus() == GameStatus::Play) {
        PlayScript::Inst->InitPlayScript();
        PlayStart();
    } else if (LevelLoader::Inst->LoadLevel(Game().CurrentLocation(), false)) {
        // The level is tried before the scene is changed, so a broken one leaves the player where
        // they were. The old scene's name is copied now, because the callback runs when the
        // current scene is already the new one.
        const std::string previous = World::Current().SceneName();
        World::Current().LoadScene("GamePlay", this, [this, previous] {
            Api::LogDebug("OnSceneLoaded() (Play) previous scene: {}, new scene: {}", previous,
                          World::Current().SceneName());
            Run(PlayStartCourutine());
        });
    } else {
        AbandonStart();
    }
}

Routine StartableLevelWindowScript::PlayStartCourutine() {
    Api::LogDebug("PlayStartCourutine()");
    // The status must be Play before PlayStart runs, as AbandonStart goes by it to decide whether
    // there is an empty board to leave.
    Game().SetGameStatus(GameStatus::Play);
    Game().SetupCamera();
    PlayScript::Inst->InitPlayScript();
    co_await Seconds(kSceneSettleSeconds);
    PlayStart();
}

void StartableLevelWindowScript::PlayStart() {
    const int location = Game().CurrentLocation();
    Api::Log("PlayStart() Level Starting, locationId: {}", location);
    // Loading comes before the start is recorded, so a level that fails to load is not counted as
    // started. InitPlayUIScript has to precede FlyGoalsIntoLevel, which reads its Objectives.
    if (!LevelLoader::Inst->LoadLevel(location, false)) return AbandonStart();

    ProgressLoader::Inst->AddEventLocationStarted(location);
    PlayUIScript::Inst->InitPlayUIScript();
    LevelLoader::Inst->InitLevel();
    FlyGoalsIntoLevel();
    AudioManager::PlayEffect(Sounds_UI_LocationStart, kStartVolume);
    After(kHideDelay, [this] { HideWindow(); });
}

void StartableLevelWindowScript::AbandonStart() {
    const LangData& texts = LangResources::Data();
    // Handed to the message window. A player who was still outside the game has no board to leave,
    // so nothing happens for them.
    const auto leaveEmptyBoard = [] {
        if (Game().GameStatus() == GameStatus::Play) Game().GoToMap();
    };
    GUIControllerScript::Inst->ShowInformationWindow(texts.Error_Problem_Caption,
                                                     texts.Error_LevelNotLoaded_Text,
                                                     OpenWindowMethod::OpenNow, {}, leaveEmptyBoard);
    HideWindow();
}

void StartableLevelWindowScript::FlyGoalsIntoLevel() {
    PlayUIScript& ui = *PlayUIScript::Inst;
    const std::size_t count = ui.Objectives.size();
    const auto places =
        GUIControllerScript::GetFitPositionsInArea(static_cast<int>(count), *ui.DockGoalsArea);
    for (std::size_t i = 0; i < count; ++i) {
        GoalScript& goal = *ui.Objectives[i];
        // Window goals and level goals are paired by index. With three objectives and two window
        // goals, the third has no picture to fly and is simply switched on.
        if (i >= windowGoals.size()) {
            goal.Self().SetActive(true);
            continue;
        }
        const Object& original = windowGoals[i]->Child("GoalImage");
        // The copy hangs on the level and not on this window, so it can outlive it: the window
        // starts to hide after 0.01 seconds, while the flight takes 0.5. The position is set again
        // because the parent has changed.
        Object& icon = original.Clone(PlayScript::Inst->Level().Self());
        icon.SetPosition(original.Position());
        icon.Require<Image>().SetSorting(SortingLayer::UIPopup, 20);
        windowGoals[i]->SetActive(false);

        // The level's goal runs the animation, since this window is on its way out by then.
        const Tweener flight = goal.Animate(icon);
        flight.Scale(GoalScript::DefaultGoalImageScale, kGoalFlightSeconds);
        flight.Move(ui.DockGoalsArea->Position() + places[i] + kGoalImageOffset, kGoalFlightSeconds)
            .OnComplete([&icon, &goal] {
                // The real goal appears at the moment its flying copy is removed, so the two are
                // not seen together.
                icon.Destroy();
                goal.Self().SetActive(true);
            });
    }
}

}  // namespace VEY::Brackwell
