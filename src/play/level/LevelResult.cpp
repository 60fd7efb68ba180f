/*
 * Turns the end of a level into windows, prizes and saved progress. `Fail` logs and opens one
 * window. `Win` opens the result window, queues further windows behind it, records the result and
 * saves at the end. It compares against the progress from before the win, so that has to be read
 * before the new result is recorded.
 */
#include "play/level/LevelResult.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "features/RewardScript.h"
#include "play/LevelLoader.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/SyncManager.h"
#include "records/ServerRecords.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/level/LevelCompletedWindowScript.h"
#include "ui/windows/rewards/BoosterUnlockedWindowScript.h"
#include "ui/windows/rewards/RewardObtainedWindowScript.h"

namespace VEY::Brackwell::LevelResult {
namespace {

constexpr int kStarsForPrizes = 3;
constexpr float kMusicVolume = 0.74f;
constexpr float kMusicFadeSeconds = 8;

template <class Window = WindowScript>
Window& Queue(Template prefab) {
    return GUIControllerScript::Inst->CreateWindow<Window>(prefab,
                                                           OpenWindowMethod::OpenAfterLastWindowCloses);
}

/// The server will not know the new best until the sync, so the list that is at hand gets it here.
void RankAmongFriends(int location, int score) {
    LocationInfoData* info = GameAssetsScript::GetLocationInfoData(location, false);
    // With no list at hand there is nothing to correct.
    if (!info) return;
    const std::int64_t userId = GameControllerScript::Inst->UserState->FBUserId;
    info->PlayerScore = score;
    std::vector<LocationFriendData>& rows = info->TopFriendsData;
    // The player's old row goes first, so that they are not listed twice.
    std::erase_if(rows, [=](const LocationFriendData& row) { return row.UserId == userId; });
    // Relies on rows that run from the highest score to the lowest. Among 900, 700 and 500, a new
    // 700 goes second, ahead of the equal one. If no row is beaten, the player goes to the end.
    const auto firstBeaten =
        std::ranges::find_if(rows, [=](const LocationFriendData& row) { return row.Score <= score; });
    rows.insert(firstBeaten, {userId, FacebookManager::Inst->FirstName, score});
}

void CompleteEpisodeIfDue(int location) {
    GameControllerScript& game = *GameControllerScript::Inst;
    if (!ProgressLoader::Inst->CheckAndCompleteEpisode(location, game.CurrentEpisode())) return;
    Queue(GUIControllerScript::WindowEpisodeCompletePrefab());
    // After the last episode, the current one stays as it is.
    if (game.CurrentEpisode() < GameControllerScript::EpisodesCount())
        game.SetCurrentEpisode(game.CurrentEpisode() + 1);
}

// An unlock with an item id is looked up by itself. With id 0, `RewardId` is compared as an
// episode number: 4 is owned once the last unlocked episode is 4 or later.
bool IsOwned(const Unlock& unlock) {
    if (unlock.ItemId != 0) return ProgressLoader::Inst->IsUnlockCompleted(unlock);
    return GameControllerScript::Inst->LocationsState->LastUnlockedEpisodeId >= unlock.RewardId;
}

std::vector<RewardScript> GrantPrizes(int location) {
    std::vector<RewardScript> granted;
    const LoadedMainLocationData2* record = GameControllerScript::GetLocationMainData(location);
    if (!record) {
        Api::LogError("CompleteLevel() locUnlocks is null for for location: {}", location);
        return granted;
    }
    for (const Unlock& unlock : record->Unlocks) {
        // Prizes are granted on replays too, so this keeps an owned one from being given twice.
        if (IsOwned(unlock)) continue;
        // The reference holds only until the next `emplace_back`, which may move the vector's
        // elements, so it is not kept beyond this round.
        const RewardScript& reward = granted.emplace_back(RewardScript::For(unlock));
        RewardObtainedWindowScript::Open(reward, RewardObtainedWindowScript::ObtainedMode::Collected,
                                         OpenWindowMethod::OpenAfterLastWindowCloses);
        ProgressLoader::Inst->AddReward(reward, false);
    }
    return granted;
}

void AnnounceFirstWin(int location) {
    GameControllerScript& game = *GameControllerScript::Inst;
    game.JustCompletedNewLevel = true;
    for (const LoadedBoostData2& booster : game.MainData->Boosts) {
        // The window below takes its type from `Reward`, so a booster without one is passed over.
        if (booster.LocationUnlocked != location || !booster.Reward) continue;
        Api::Log("Creating WindowBoosterUnlockedPrefab");
        Queue<BoosterUnlockedWindowScript>(GUIControllerScript::WindowBoosterUnlockedPrefab()).BoostType =
            booster.Reward->Type;
    }
    // With no level after this one, the game is complete.
    if (!LevelLoader::LevelExists(location + 1)) Queue(GUIControllerScript::WindowGameCompletePrefab());
}

}  // namespace

void Fail() {
    EventLogger::Inst->LogLocationAbort(GameControllerScript::Inst->CurrentLocation());
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowLevelFailedPrefab(),
                                            OpenWindowMethod::OpenNow);
}

void Win(int score, int stars) {
    ProgressLoader& progress = *ProgressLoader::Inst;
    const int location = GameControllerScript::Inst->CurrentLocation();
    // Kept as a copy, because the result recorded further down may change the stored progress.
    const LocationProgress before = progress.GetLocationProgress(location);
    const bool completedFirstTime = !before.IsCompleted;

    // Created before the other windows, which are queued to open once it closes.
    auto& window = GUIControllerScript::Inst->CreateWindow<LevelCompletedWindowScript>(
        GUIControllerScript::WindowLevelCompletedPrefab(), OpenWindowMethod::OpenNow);
    window.CompletedLocation = location;
    // A first win is not announced as a new high score, although it does update the friends'
    // ranking below.
    window.IsNewHighScore = score > before.Score && !completedFirstTime;
    if (score > before.Score) RankAmongFriends(location, score);

    if (completedFirstTime) CompleteEpisodeIfDue(location);
    EventLogger::Inst->LogLocationFinish(location);
    progress.AddEventLocationCompleted(location, score, stars, false);
    // Depends on the stars alone, so three stars on a replay can still earn prizes that the first
    // win did not.
    if (stars >= kStarsForPrizes) window.EarnedRewards = GrantPrizes(location);
    Api::LogDebug("completedFirstTime: {}", Api::Flag(completedFirstTime));
    if (completedFirstTime) AnnounceFirstWin(location);

    AudioManager& audio = *AudioManager::Inst;
    // Music that is already looping is left to play on.
    if (!audio.LoopAudioSource().IsPlaying()) audio.PlayMusic(Music_Map1, kMusicVolume, kMusicFadeSeconds);
    // The user state holds the life that the win has given back.
    progress.SaveUserState();
    // Saved after the prizes and the episode are settled, so that the saved state includes them.
    progress.SaveLocationsState();
    SyncManager::Inst->SaveOrSyncData(false);
    // Comes last, once the location, the high score flag and the earned rewards have been filled
    // in.
    window.InitWindow();
}

}  // namespace VEY::Brackwell::LevelResult
