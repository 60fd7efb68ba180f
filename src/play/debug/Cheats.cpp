/*
 * Shortcuts that win, skip or enrich a level for testing. Winning fills the goals and then takes
 * the normal route to the end of a level, without its delay. Skipping settles the running tweens,
 * books the levels before the current one as completed, logs the current one as aborted and starts
 * the next. The cheats for boosts and coins do nothing outside a development build.
 */
#include "app/AppConfig.h"
#include "app/GameControllerScript.h"
#include "features/rewards/BoostScript.h"
#include "play/PlayScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/ScoreScript.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"

namespace VEY::Brackwell {
namespace {

constexpr int kCheatScore = 80000;
constexpr int kSkippedScore = 55;

bool Exists(int locationId) {
    return GameControllerScript::GetLocationEpisode(locationId) != nullptr;
}

// Takes the reference by value and tests it again after the callbacks; parents are settled before
// their children.
void CompleteTweensInBranch(Ref<Object> object) {
    if (object) CompleteTweens(*object);
    // A tween's callback may have done away with it.
    if (!object) return;
    for (const Ref<Object>& child : object->Children()) CompleteTweensInBranch(child);
}

void RecordAsCompletedBefore(int locationId) {
    ProgressLoader& progress = *ProgressLoader::Inst;
    // Levels that were skipped never took a life to give back.
    std::int8_t& lives = GameControllerScript::Inst->UserState->Lives;
    const std::int8_t livesBefore = lives;
    const int first = GameControllerScript::Inst->LocationsState->LastCompletedLocationId + 1;
    // With 4 as the last completed level and 8 as the current one, this books 5, 6 and 7. It stops
    // at the first id that belongs to no episode.
    for (int id = first; id < locationId; ++id) {
        const MainEpisodeData2* episode = GameControllerScript::GetLocationEpisode(id);
        if (!episode) break;
        if (progress.GetLocationProgress(id).IsCompleted) continue;
        progress.CheckAndCompleteEpisode(id, episode->Id);
        progress.AddEventLocationCompleted(id, kSkippedScore, 0, false);
    }
    lives = livesBefore;
}

}  // namespace

void PlayScript::CheatWin() {
    if (!AllCardsAreInPosition || CompletingLevel) return;
    // Adds the difference: a score of 1200 gets 78800 more and ends at 80000.
    AddScore(kCheatScore - ScoreScript->Score);
    for (const Ref<GoalScript>& goal : GoalScript::GetGoals()) {
        goal->collected = goal->LoadedObjectiveData.Count;
        goal->completed = true;
    }
    StartCompleteLevelCoroutine(true);
}

void PlayScript::CheatSetBoosts(int amount) {
    if (!AppConfig::IsDevBuild()) return;
    for (BoostData& stock : GameControllerScript::Inst->UserState->BoostsData) {
        stock.AmountAvailable = static_cast<std::int16_t>(amount);
    }
    BoostScript::RefreshBoostsAmountAvailable();
}

void PlayScript::CheatAddCoins(int amount) {
    GameControllerScript& game = *GameControllerScript::Inst;
    if (AppConfig::IsDevBuild()) game.SetCoins(game.GetCoins() + amount);
}

bool PlayScript::SkipLevel() {
    GameControllerScript& game = *GameControllerScript::Inst;
    const int locationId = game.CurrentLocation();
    // Done first, so that callbacks of unfinished flights still run in the level they belong to.
    CompleteTweensInBranch(World::Current().Root());
    RecordAsCompletedBefore(locationId);
    if (Exists(locationId)) EventLogger::Inst->LogLocationAbort(locationId);

    // False means that there is no next level and the current one stays; the levels before it are
    // booked all the same.
    if (!Exists(locationId + 1)) return false;
    game.StartNextLevel();
    return true;
}

}  // namespace VEY::Brackwell
