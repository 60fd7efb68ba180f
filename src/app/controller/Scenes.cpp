/*
 * Moves the game between scenes, fits the camera and interface to the screen, and answers the back
 * button. A scene change leaves the status alone until the new scene is active, so code that runs
 * in between still sees the old one. That status decides which screen SetupCamera() lays out again
 * and what the back button does once nothing lies on top.
 */
#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "platform/Device.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"
#include "ui/intro/IntroScript.h"
#include "ui/map/MapUIScript.h"
#include "ui/windows/social/SheetPresenter.h"

namespace VEY::Brackwell {
namespace {

/// A level needs this much to either side of the middle, however narrow the screen.
constexpr float kLeastPlayHalfWidth = 8.64f;
constexpr float kBackgroundAspect = 16.f / 9;

/// Replaces the scene and, once the new one is active, names both before `onLoaded` runs.
void LoadSceneNamingBoth(std::string_view handler, std::string scene, Ref<Component> owner,
                         std::function<void()> onLoaded) {
    // Copied now, since SceneName() gives the new name by the time the callback runs. The callback
    // keeps `handler` as a view, so callers must pass text that outlives the load, such as a
    // literal.
    std::string previous = World::Current().SceneName();
    World::Current().LoadScene(std::move(scene), owner,
                               [handler, previous = std::move(previous), onLoaded = std::move(onLoaded)] {
                                   Api::LogDebug("{}() previous scene: {}, new scene: {}", handler, previous,
                                                 World::Current().SceneName());
                                   onLoaded();
                               });
}

}  // namespace

void GameControllerScript::GoToIntro() {
    Api::LogDebug("GameControllerScript GoToIntro()");
    LoadSceneNamingBoth("OnIntroSceneLoaded", "Intro", this, [this] { SetGameStatus(GameStatus::Intro); });
}

void GameControllerScript::GoToMap(Ref<Object> callingWindow) {
    Api::LogDebug("GoToMap() callingWindow:{}", callingWindow ? callingWindow->name : "");
    if (LevelLoader) LevelLoader->OnPlaySceneEnd();
    Api::LogDebug("GoToMap() Starting Map scene loading.");
    LoadSceneNamingBoth("OnMapSceneLoaded", "Map", this, [this, callingWindow] {
        SetGameStatus(GameStatus::Map);
        // The window that asked for the map stays up until the map scene is active.
        if (callingWindow) callingWindow->Require<WindowScript>().HideWindow();
    });
    Api::LogDebug("GoToMap() last log");
}

void GameControllerScript::SetupCamera() {
    const Camera& camera = GetCamera();
    // OnUpdate() compares the camera with this value, so without the assignment it would come here
    // on every frame.
    lastAspectRatio_ = camera.Aspect();

    if (gameStatus_ == GameStatus::Intro && IntroScript::Inst) IntroScript::Inst->RefreshGUIPositioning();
    if (gameStatus_ == GameStatus::Map && MapUIScript::Inst) MapUIScript::Inst->RefreshGUIPositioning();
    if (gameStatus_ == GameStatus::Play) FitPlayScreen();

    // Windows keep their scale: they are laid out in world units, as the board is, so a window that was open
    // across any number of changes is as large as one opened now.
    GUIControllerScript::Inst->RefreshGUIPositioning();
}

void GameControllerScript::FitPlayScreen() {
    const float aspect = GetCamera().Aspect();
    // The size is half the height, and half the width is that times the aspect. At an aspect of
    // 0.5 the second term is 17.28, which keeps a half width of 8.64.
    GetCamera().orthographicSize = std::max(DefaultCameraSize, kLeastPlayHalfWidth / aspect);

    if (PlayUIScript::Inst)
        PlayUIScript::Inst->RefreshGUIPositioning(GetCameraHalfWidth(), GetCameraHalfHeight());
    if (!PlayScript::Inst) return;
    // At an aspect of 2 the background is stretched to 2 / (16 / 9) = 1.125; at 16:9 or narrower
    // its scale stays 1.
    PlayScript::Inst->GameplayBG->Self().scale = {std::max(1.f, aspect / kBackgroundAspect), 1};
    PlayScript::Inst->RefreshDeckCards();
}

// One press deals with one thing, the topmost first: a sheet, a window, the menu panel, then the
// scene itself.
void GameControllerScript::HandleBackButton() {
    Api::LogDebug("HandleBackButton()");
    if (SheetPresenter::IsShowing()) return SheetPresenter::Inst->Cancel();
    GUIControllerScript& gui = *GUIControllerScript::Inst;
    if (gui.IsAnyWindowOpen()) return gui.CloseTopWindow();
    if (gui.IsGameMenuPanelShown()) return gui.ToggleGameMenuPanel(/*show=*/false, /*animate=*/true);

    if (gameStatus_ == GameStatus::Intro) return ShowExitGameWindow();
    if (gameStatus_ == GameStatus::Map) return GoToIntro();
    // While a level is being completed, the press does nothing.
    if (gameStatus_ == GameStatus::Play && PlayScript::Inst && !PlayScript::Inst->CompletingLevel) {
        gui.CreateWindow(GUIControllerScript::WindowQuitLevelPrefab(), OpenWindowMethod::OpenNow);
    }
}

void GameControllerScript::ShowExitGameWindow() {
    if (Game::Services().device.kind == Platform::PlatformKind::Web) return;
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowExitGamePrefab(),
                                            OpenWindowMethod::OpenNow);
}

}  // namespace VEY::Brackwell
