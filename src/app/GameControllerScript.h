#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GlobalSettingsLD.h"
#include "engine/Engine.h"
#include "platform/Host.h"
#include "records/AppInitRecords.h"
#include "records/IntroRecords.h"
#include "records/PlayerRecords.h"

namespace VEY::Brackwell {

class LevelLoader;

enum class AppStatus { Loading, Active, Crashed };

/// How the handshake with the game server has gone.
enum class AppStartSuccess {
    NotDoneYet,
    FailedConnection,
    ServerError,
    Successful,
    NotDoneYetMaintenance,
    StartingApp,
    WaitingJsInit,
};

/// Tells one purchase's wait for the server from a later one's. The default is no purchase.
enum class ShopTicket {};

/// Starts the game, changes its scenes, and holds the content and the player's state. It is never destroyed.
/// Its source is in controller/, split by meaning.
class GameControllerScript : public Component {
public:
    static inline Ref<GameControllerScript> Inst;

    // Start-up and status

    Brackwell::GameStatus GameStatus() const { return gameStatus_; }
    void SetGameStatus(Brackwell::GameStatus status);
    Brackwell::AppStatus AppStatus() const { return appStatus_; }
    int CurrentEpisode() const { return currentEpisode_; }
    void SetCurrentEpisode(int episodeId);
    int CurrentLocation() const { return currentLocation_; }
    void SetCurrentLocation(int locationId);

    void OnMainDataLoaded(MainApplicationData2 mainData);
    void LoadUser(std::int64_t userId);
    /// Makes the episode of the player's next level the current one.
    void InitUser();
    /// Moves on one location, and opens the level-starting window once its episode's data is there.
    void StartNextLevel();
    /// None until it has been loaded, which asking starts. The record stays where it is for the whole game.
    const EpisodeData* GetEpisodeData(int episodeId);
    void OnEpisodeDataLoaded(int episodeId, EpisodeData episodeData);
    void OnProgressSyncCompleted(int episodeIdUnlockedBeforeSync);
    /// Closing that window quits the game. Only the first problem is shown.
    void ShowCriticalProblemWindow(const std::string& caption, const std::string& text);
    /// That window, for content that is there but makes no sense.
    void ShowContentProblem();
    /// Saves first.
    void QuitGame(Platform::Ending ending = Platform::Ending::Chosen);

    /// Runs a routine that must outlive whoever starts it.
    RoutineHandle StartCourutineMB(Routine routine) { return Run(std::move(routine)); }

    // Scenes, camera and back key

    void GoToIntro();
    /// `callingWindow` is hidden once the map is there.
    void GoToMap(Ref<Object> callingWindow = {});
    void SetupCamera();
    static Camera& GetCamera() { return Camera::Main(); }
    static float GetCameraHalfWidth() { return GetCameraHalfHeight() * GetCamera().Aspect(); }
    static float GetCameraHalfHeight() { return GetCamera().orthographicSize; }
    void HandleBackButton();
    void ShowExitGameWindow();

    // Lookups. They find nothing, rather than fail, before the content has been loaded.

    static int EpisodesCount();
    static const LoadedMainLocationData2* GetLocationMainData(int locationId);
    static const MainEpisodeData2* GetLocationEpisode(int locationId);
    static const MainEpisodeData2* GetMainEpisodeData(int episodeId);
    static const LoadedBoostData2* GetLoadedBoostData(GameRewardType rewardType);
    static const ShopItem* GetShopItem(std::string_view itemKey);
    static const ShopItem* GetShopItem(ShopItemType itemType, BoostType boostType);
    static const Unlock* GetUnlockLD(int rewardId, int itemId);
    /// 0 when the episode has no Card of Life.
    static int GetCardOfLifeLocation(int unlockEpisodeId);
    static std::vector<Unlock> GetEpisodeUnlocks(int episodeId, bool allowCardOfLife, bool allowCollections);
    static const CollectionLD* GetCollectionLD(int collectionId);
    /// One of the templates in "features/"; null, with an error, for a pair that is no feature.
    static Template GetFeaturePrefab(CardFeatureType featureType, int skin);

    // The player

    void SetHelpShown(SettingsIds settingsId);
    bool WasHelpShown(SettingsIds settingsId) const;
    void SetCoins(int coinsOwned);
    int GetCoins() const { return UserState ? UserState->CoinsOwned : 0; }
    bool IsOnlineUser() const { return UserState && UserState->FBUserId != 0; }
    /// The account's id, or else the offline one; 0 without either.
    std::int64_t ServerUserId() const {
        if (!UserState) return 0;
        return IsOnlineUser() ? UserState->FBUserId : UserState->OfflineUserId;
    }
    /// Negative once a life is due.
    Ticks GetTimeToNextLife() const;

    /// Marks a purchase as on its way to the server, for at most 45 seconds.
    [[nodiscard]] ShopTicket ShopRequestSent();
    bool IsWaitingForShopResponse();
    /// Clears the mark, unless a later purchase has set it since.
    void ShopRequestCompleted(ShopTicket ticket);

    /// Returns at once; the player is told if it fails.
    void SendFeedback(const std::string& email, const std::string& message, int permission);
    void RefreshBoostsAmountAvailable();
    bool IsDebugHideWindows() const;

    // State

    /// Hints that need a hovering mouse are left out where this is set.
    static constexpr bool IsMobile = true;
    static constexpr float DefaultCameraSize = Camera::kDefaultSize;
    static constexpr float kLoadingPollSeconds = 0.05f;

    /// Absent until it has been merged with `AppInitData`.
    std::optional<MainApplicationData2> MainData;
    std::optional<Brackwell::IntroData> IntroData;
    std::optional<Brackwell::AppInitData> AppInitData;
    std::map<int, EpisodeData> EpisodeDataDictionary;
    int UndoPrice = 0;

    std::optional<Brackwell::UserState> UserState;
    std::optional<Brackwell::LocationsState> LocationsState;
    GlobalSettingsLD GlobalSettingsLd;

    /// A copy, since each deal writes into it.
    std::optional<LoadedLocationData2> CurrentLocationData;
    const LoadedMainLocationData2* CurrentMainLocationData = nullptr;
    const MainEpisodeData2* CurrentMainEpisodeData = nullptr;
    const EpisodeData* CurrentEpisodeData = nullptr;
    int PreviousEpisode = 0;

    /// Set by a first win and by an unlock; the map clears them once it has shown them.
    bool JustCompletedNewLevel = false;
    int JustUnlockedEpisodeId = 0;

    Brackwell::AppStartSuccess AppStartSuccess = Brackwell::AppStartSuccess::StartingApp;
    Ref<Brackwell::LevelLoader> LevelLoader;
    Ref<Object> PooledCardsHolder;
    /// 0 when the screen does not tell.
    float DisplayWidthInches = 0;
    float AvgFPS = 60;

    /// For tools: called once everything is loaded, before the start scene is told to go on.
    std::function<void()> onLoaded;

private:
    static constexpr int kNoEpisodeYet = -99;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine GameLoadingCourutine();
    void ContinueInStartScene();
    Routine ShowGameStartingWindowCourutine();
    void Save();
    void FitPlayScreen();

    Brackwell::GameStatus gameStatus_ = Brackwell::GameStatus::Play;
    Brackwell::AppStatus appStatus_ = Brackwell::AppStatus::Loading;
    int currentEpisode_ = kNoEpisodeYet;
    int currentLocation_ = 0;
    float lastAspectRatio_ = 0;
    int lastShopTicket_ = 0;
    std::optional<DateTime> waitingForShopResponseSince_;
};

}  // namespace VEY::Brackwell
