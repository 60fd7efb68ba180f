/*
 * Brings a level to its end. The end of a move and the landing of a card both ask whether the
 * board is empty; if so, one coroutine hides the menu, fails the level at once when goals are
 * open, or else waits for cards still bound for the deck, shows the bonuses and reports the win.
 * `CompletingLevel` stays set afterwards, while `resultPending_` is lifted once the result is out.
 */
#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/hud/ScoreScript.h"
#include "play/level/EndBonuses.h"
#include "play/level/LevelResult.h"
#include "progress/EventLogger.h"

// How a level ends.
namespace VEY::Brackwell {

void PlayScript::CompleteIsReady() {
    LevelGoalsStatus = Brackwell::LevelGoalsStatus::Completed;
    PlayUIScript::Inst->ShowEndLevelButton(true, false);
}

void PlayScript::CompleteLevelIfBoardIsEmpty() {
    if (cards.empty() && !CardIsBeingPlayed() && !moveUnderWay_) StartCompleteLevelCoroutine(false);
}

void PlayScript::StartCompleteLevelCoroutine(bool noDelay) {
    // Tests and sets in one step, so a second request cannot start the coroutine again.
    if (std::exchange(CompletingLevel, true)) return;
    resultPending_ = true;
    Level().Run(CompleteLevel(noDelay));
}

Routine PlayScript::CompleteLevel(bool noDelay) {
    PlayUIScript::Inst->ShowMenuPanel(false);
    // A button that was pressed slides away by itself.
    if (!noDelay) PlayUIScript::Inst->ShowEndLevelButton(false, false);
    if (!GoalScript::IsAllObjectivesCompleted()) {
        LevelResult::Fail();
        resultPending_ = false;
        co_return;
    }

    PausingAnimPlaying = true;
    AudioManager::Inst->StopAllSoundCompositions();
    // Cards that the last move won for the deck earn their bonus too.
    while (LevelLoader::Inst->CardsComingToDeck() > 0) co_await NextFrame();
    co_await ShowEndBonuses(*this, noDelay);
    // Read after the bonuses, so that the points they add count.
    LevelResult::Win(ScoreScript->Score, ScoreScript->GetAmountOfFullStars());
    resultPending_ = false;
}

void PlayScript::ReloadLevel() {
    GameControllerScript& game = *GameControllerScript::Inst;
    EventLogger::Inst->LogLocationAbort(game.CurrentLocation());
    // Starting the next level from 11 brings back level 12.
    game.SetCurrentLocation(game.CurrentLocation() - 1);
    game.StartNextLevel();
}

}  // namespace VEY::Brackwell
