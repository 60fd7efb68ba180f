/*
 * Tracks where the player is: the game status, the episode, the location and the episode's data.
 * The setters also report the new value to analytics, so a change made past them would go
 * unreported. InitUser() derives the episode from saved progress, StartNextLevel() moves on by one
 * location, and a completed sync may move the episode too. Episode data is loaded on demand:
 * GetEpisodeData() returns null until OnEpisodeDataLoaded() has cached it.
 */
#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"

namespace VEY::Brackwell {

void GameControllerScript::SetGameStatus(Brackwell::GameStatus status) {
    gameStatus_ = status;
    EventLogger::SetAnalyticsUserProperty("GameStatus", ToString(status));
}

void GameControllerScript::SetCurrentEpisode(int episodeId) {
    if (episodeId < 1) {
        Api::LogError("CurrentEpisode is triing to set value:{}, this is not allowed! Min value is 1.",
                      episodeId);
        episodeId = 1;
    }
    Api::LogDebug("CurrentEpisode setting to:{}", episodeId);
    // Setting the same episode again makes both fields equal: after 2 to 3 the previous one is 2,
    // and after another 3 it is 3.
    PreviousEpisode = std::exchange(currentEpisode_, episodeId);
    EventLogger::SetAnalyticsUserProperty("CurrentEpisode", std::to_string(episodeId));
}

void GameControllerScript::SetCurrentLocation(int locationId) {
    currentLocation_ = locationId;
    EventLogger::SetAnalyticsUserProperty("CurrentLocation", std::to_string(locationId));
}

void GameControllerScript::InitUser() {
    // A sign-in may be quicker than the content; the loading routine then comes here again.
    if (!MainData || !LocationsState) return;
    Api::Log("InitUser()");

    // The player goes on at the location after the last completed one: with 20 completed, the
    // episode that holds 21. Past the end there is none, and the last episode is taken; MainLoader
    // refuses an empty list, so back() has an element.
    const MainEpisodeData2* episode = GetLocationEpisode(LocationsState->LastCompletedLocationId + 1);
    if (!episode) {
        Api::LogWarning("InitUser() LastUnlockedEpisodeId is higher than last episode in main.xml.");
        episode = &MainData->Episodes.back();
    }
    SetCurrentEpisode(episode->Id);

    if (gameStatus_ == GameStatus::Map && MapScript::Inst) {
        MapScript::Inst->GotoEpisode(currentEpisode_);
    } else {
        GameAssetsScript::Inst->GetEpisodeBookSprite(currentEpisode_);
        GameAssetsScript::Inst->GetCardOfLifeSprite(currentEpisode_);
    }
    Api::LogDebug("InitUser() Completed");
}

void GameControllerScript::StartNextLevel() {
    // Looked up before anything is changed, so a failure leaves the episode and the location as
    // they were.
    const MainEpisodeData2* episode = GetLocationEpisode(currentLocation_ + 1);
    if (!episode) {
        Api::LogError("StartNextLevel() next location was not found! CurrentEpisode: {}, CurrentLocation: {}",
                      currentEpisode_, currentLocation_);
        return;
    }
    SetCurrentEpisode(episode->Id);
    SetCurrentLocation(currentLocation_ + 1);
    Api::Log("StartNextLevel() CurrentEpisode: {}, CurrentLocation: {}", currentEpisode_, currentLocation_);

    // This is null if the episode is not cached yet. The routine started next then waits until
    // OnEpisodeDataLoaded() fills it in.
    CurrentEpisodeData = GetEpisodeData(currentEpisode_);
    Run(ShowGameStartingWindowCourutine());
    if (PlayUIScript::Inst) PlayUIScript::Inst->DebugLocationInput = currentLocation_;
}

Routine GameControllerScript::ShowGameStartingWindowCourutine() {
    while (!CurrentEpisodeData) co_await NextFrame();
    GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
}

const EpisodeData* GameControllerScript::GetEpisodeData(int episodeId) {
    const auto cached = EpisodeDataDictionary.find(episodeId);
    if (cached != EpisodeDataDictionary.end()) return &cached->second;
    // Whoever polls for a file that has proved unreadable must not have it tried for ever.
    if (appStatus_ != AppStatus::Crashed) GameAssetsScript::Inst->LoadEpisodeData(episodeId);
    return nullptr;
}

// Taken by value and moved into the cache: a loaded episode is large and is never copied.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameControllerScript::OnEpisodeDataLoaded(int episodeId, EpisodeData episodeData) {
    // If the episode is already cached, the first copy stays, and pointers handed out by
    // GetEpisodeData() keep their target.
    const auto cached = EpisodeDataDictionary.try_emplace(episodeId, std::move(episodeData)).first;
    // An answer for another episode is cached but does not become the current data.
    if (episodeId == currentEpisode_) CurrentEpisodeData = &cached->second;
}

void GameControllerScript::OnProgressSyncCompleted(int episodeIdUnlockedBeforeSync) {
    if (gameStatus_ != GameStatus::Map && gameStatus_ != GameStatus::Intro) return;
    if (!MainData || !LocationsState) return;

    const int unlocked = LocationsState->LastUnlockedEpisodeId;
    const bool unlockChanged = unlocked != episodeIdUnlockedBeforeSync;
    // Only a player who stood at the newest unlocked episode is moved along. If the sync raises it
    // from 3 to 5, a player at 3 goes to 5, while one at 2 stays.
    const bool episodeChanged = unlockChanged && currentEpisode_ == episodeIdUnlockedBeforeSync;
    // The unlocked id can lie past the last episode: with 10 episodes, 11 becomes 10.
    if (episodeChanged) SetCurrentEpisode(std::min(unlocked, EpisodesCount()));
    if (unlockChanged) GUIControllerScript::Inst->CloseWindow("EpisodeLocked");
    if (gameStatus_ == GameStatus::Map && MapScript::Inst)
        MapScript::Inst->OnProgressSyncCompleted(episodeChanged);
}

}  // namespace VEY::Brackwell
