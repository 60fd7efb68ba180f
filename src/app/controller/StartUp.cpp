/*
 * Starts the game controller, loads settings, progress and content, and saves progress when the
 * game ends. OnCreate() keeps one controller across scenes and takes the status from the first
 * scene's name; OnStart() then runs the loading routine. That routine polls until the main data
 * has arrived, makes the app active and hands over to the scene it started in. A critical problem
 * marks the app as crashed instead, which ends the polling and the routine.
 */
#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/loaders/AppInitLoader.h"
#include "app/loaders/GlobalSettingsLoader.h"
#include "app/text/LangResources.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "play/LevelLoader.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/AppStartHandshake.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/SyncManager.h"
#include "progress/shop/PurchaseManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GameControllerScript);

namespace {

constexpr float kFrameRateSmoothing = 0.02f;

// The play scene is matched by a name of its own, the others by the text of their status. For an
// unknown scene OnCreate() logs an error and leaves the status as it was.
std::optional<GameStatus> StatusOfScene(std::string_view scene) {
    if (scene == "GamePlay") return GameStatus::Play;
    for (const GameStatus status :
         {GameStatus::Map, GameStatus::Intro, GameStatus::Loading, GameStatus::Windows}) {
        if (scene == ToString(status)) return status;
    }
    return std::nullopt;
}

void LogDevice() {
    const Platform::Device& device = Game::Services().device;
    Api::Log(LogLevel::Warnings, "Brackwell {} on {} - {} - {}, installed by {}", Api::GetFullVersionString(),
             device.name, device.model, device.operatingSystem, device.installerName);
}

float MeasureDisplayWidthInches() {
    const Platform::Screen& screen = Game::Services().device.screen;
    // A density below 1 counts as unknown and gives a width of 0, which also avoids dividing by
    // zero. 1080 pixels at 400 dpi make 2.7 inches.
    const float inches = screen.dotsPerInch < 1 ? 0 : static_cast<float>(screen.width) / screen.dotsPerInch;
    Api::LogDebug("GameLoadingCourutine() dpi: {}, width: {} px, DisplayWidthInches: {}", screen.dotsPerInch,
                  screen.width, inches);
    return inches;
}

}  // namespace

void GameControllerScript::OnCreate() {
    // Every scene brings the managers along. The first to arrive stay; later ones go before they wake.
    if (Inst) return Self().Destroy();
    // A duplicate has returned by now, so it neither replaces `Inst` nor registers for the closing
    // of the window.
    Self().MakePersistent();
    Inst = this;

    Api::Init();
    LogDevice();
    // The type needs its namespace here, because the member of the same name hides it.
    LevelLoader = Self().Get<Brackwell::LevelLoader>();

    const std::string& scene = World::Current().SceneName();
    // The status has to be known before OnStart(), which decides by it whether to load anything.
    if (const auto status = StatusOfScene(scene)) {
        SetGameStatus(*status);
    } else {
        Api::LogError("Failed to set gamestatus: {}", scene);
    }
    LangResources::InitLangResources();
    // A game that showed its critical problem could not have gone on, however the player ends it.
    Game::OnWindowClosed(this, [this] {
        // The app status is read when the window closes, not when this handler is registered.
        QuitGame(appStatus_ == AppStatus::Crashed ? Platform::Ending::CannotGoOn : Platform::Ending::Chosen);
    });
}

void GameControllerScript::OnStart() {
    if (gameStatus_ != GameStatus::Windows) Run(GameLoadingCourutine());
}

void GameControllerScript::OnUpdate() {
    if (GetCamera().Aspect() != lastAspectRatio_) SetupCamera();
    // Each frame moves the average 2% of the way to the current rate: from 60, one frame at 30
    // gives 59.4. A frame without elapsed time is left out, as it would divide by zero.
    if (Time::RealDelta() > 0) AvgFPS = Lerp(AvgFPS, 1 / Time::RealDelta(), kFrameRateSmoothing);
}

Routine GameControllerScript::GameLoadingCourutine() {
    Api::Log("GameLoadingCourutine()");
    PooledCardsHolder = Object::Create("PooledCardsHolder");
    PooledCardsHolder->MakePersistent();

    // The main data comes back through OnMainDataLoaded(); the loop further down waits for it.
    GameAssetsScript::Inst->LoadMainData();
    GameAssetsScript::Inst->LoadIntroData();
    // The intro follows the loading screen, so its pictures are decoded while the data is read.
    if (gameStatus_ == GameStatus::Loading)
        Log::Guard([] { Template::Named("scenes/Intro").DecodePicturesAhead(); });
    FacebookManager::Inst->InitFacebookManager();
    Api::LogDebug("GameLoadingCourutine() GameStatus: {}", ToString(gameStatus_));
    EventLogger::Inst->LogAppStartedLoading();
    DisplayWidthInches = MeasureDisplayWidthInches();
    // The settings come before the user, since they name whose progress to load. Loading them may
    // also reset that id to 0 when its save folder is gone.
    GlobalSettingsLoader::LoadGlobalSettings();
    LoadUser(GlobalSettingsLd.LastFBUserId);
    Run(AppStartHandshake::SendAppStart());
    AppInitLoader::LoadAppInit();
    // This sets the status to Crashed, so the loop below does not wait and the routine ends before
    // InitUser().
    if (!AppInitData) ShowContentProblem();

    if (!MainData) Api::Log("GameLoadingCourutine() Waiting for MainData to load...");
    while (!MainData && appStatus_ == AppStatus::Loading) co_await Seconds(kLoadingPollSeconds);
    if (appStatus_ == AppStatus::Crashed) co_return;

    Api::Log("GameLoadingCourutine() Loads completed");
    InitUser();
    appStatus_ = AppStatus::Active;
    PurchaseManager::Inst->InitPurchaseManager();
    if (onLoaded) onLoaded();
    ContinueInStartScene();
    SetupCamera();
    GameAssetsScript::Inst->GetHelpSprite(SettingsIds::HelpHowToPlay);
    EventLogger::Inst->LogAppFinishedLoading();
}

void GameControllerScript::ContinueInStartScene() {
    // GoToIntro() covers the ordinary start from the loading scene. The other two cases arise when
    // the game was started directly in the map or the play scene; a start in the intro needs
    // nothing more.
    if (gameStatus_ == GameStatus::Loading) GoToIntro();
    if (gameStatus_ == GameStatus::Map && MapScript::Inst) MapScript::Inst->OnMainLoaded();
    if (gameStatus_ == GameStatus::Play) StartNextLevel();
}

void GameControllerScript::OnMainDataLoaded(MainApplicationData2 mainData) {
    Api::Log("GameControllerScript.OnMainDataLoaded()");
    // Filling `MainData` is what releases the loading routine from its loop.
    MainData = std::move(mainData);
}

void GameControllerScript::LoadUser(std::int64_t userId) {
    Api::Log("LoadUser() userID: {}", userId);
    ProgressLoader::Inst->LoadLocationsState(userId);
    ProgressLoader::Inst->LoadUserState(userId);
    SyncManager::Inst->LoadSyncData(userId);
    // The claims are looked at after all three loads, and the files are written back only if the
    // call reports true.
    if (ProgressLoader::Inst->KeepPaidClaims()) {
        ProgressLoader::Inst->SaveLocationsState();
        SyncManager::Inst->SaveSyncData();
    }
}

void GameControllerScript::ShowCriticalProblemWindow(const std::string& caption, const std::string& text) {
    // The exchange marks the app as crashed and tells whether it already was, so a second problem
    // opens no second window.
    if (std::exchange(appStatus_, AppStatus::Crashed) == AppStatus::Crashed) return;
    GUIControllerScript::Inst->ShowInformationWindow(
        caption, text, OpenWindowMethod::OpenNow, LangResources::Data().Str_OK,
        [this] { QuitGame(Platform::Ending::CannotGoOn); },
        /*forceOpen=*/true);
}

void GameControllerScript::ShowContentProblem() {
    ShowCriticalProblemWindow(LangResources::Data().Problem_Caption, LangResources::Data().Problem_Generic);
}

void GameControllerScript::QuitGame(Platform::Ending ending) {
    // Progress is written before the host is asked to quit.
    Log::Guard([this] { Save(); });
    Game::Services().host.Quit(ending);
}

void GameControllerScript::Save() {
    // Both records must be there before anything is written, so a game that ends before they are
    // loaded leaves the saves untouched.
    if (!UserState || !LocationsState) return;
    ProgressLoader::Inst->SaveProgress();
    SyncManager::Inst->SaveSyncData();
}

}  // namespace VEY::Brackwell
