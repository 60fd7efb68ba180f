/*
 * Tells the player that the level was lost and offers a retry or the map. The retry runs through
 * the base class's start sequence, and the map button takes the same Commit, so just one of them
 * can decide where the player goes.
 */
#include "ui/windows/level/LevelFailedWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/level/WindowsApi.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(LevelFailedWindowScript);

namespace {

constexpr float kMusicVolume = 0.74f;
constexpr float kMusicFadeInSeconds = 8;
constexpr float kFailVolume = 0.7f;

}  // namespace

void LevelFailedWindowScript::OnShow() {
    Connect("MapButton", [this] { OnMapButtonClicked(); });
    Connect("RetryButton", [this] { OnRetryButtonClicked(); });
    AudioManager::Inst->StopAllSoundCompositions();
    AudioManager::Inst->PlayMusic(Music_Map1, kMusicVolume, kMusicFadeInSeconds);
    AudioManager::PlayEffect(Sounds_UI_LocationFail, kFailVolume);
}

void LevelFailedWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_LevelFailed);
    SetText("TextFailedToReachGoals", texts.TextFailedToReachLevelGoals);
    SetText("MapButton/Text", texts.Str_MAP);
    SetText("RetryButton/Text", texts.Str_RETRY);
    if (TestMode) return;

    SetText("Crest/Text", WindowsApi::LocationCaption());
    // Goals from the running level carry a tick or a cross. Without any, the location's own data
    // is listed in the short form, which has no marks. Either way windowGoals is filled for the
    // flight into the level on a retry.
    if (PlayUIScript::Inst && !PlayUIScript::Inst->Objectives.empty()) {
        windowGoals = WindowsApi::GenerateWindowObjectives(GoalScript::GetGoals(), *GoalsArea);
    } else {
        ListLocationGoals(true);
    }
}

void LevelFailedWindowScript::OnRetryButtonClicked() {
    // With no lives left, the window for getting more opens and Commit is not called, so the
    // buttons here stay on for another try.
    if (GameControllerScript::Inst->UserState->Lives > 0) return OnPlayButtonClicked();
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowGetMoreLivesPrefab(),
                                            OpenWindowMethod::OpenNow);
}

void LevelFailedWindowScript::OnMapButtonClicked() {
    if (!Commit()) return;
    GameControllerScript& game = *GameControllerScript::Inst;
    // A developer can start a level without a life.
    if (game.UserState->Lives < 0) game.UserState->Lives = 0;
    game.GoToMap(Self());
}

// Reports true even when an earlier choice has already taken the Commit and this call does
// nothing.
bool LevelFailedWindowScript::CloseWindowFromOutside() {
    OnMapButtonClicked();
    return true;
}

}  // namespace VEY::Brackwell
