/*
 * Presents the current location before play: goals, stars so far and the prizes still to be won or
 * already collected. Play hands over to the base class's start sequence, while closing takes the
 * same Commit and leaves for the map if the game is in play. Test mode fills in only the fixed
 * texts and connects the buttons.
 */
#include "ui/windows/level/LevelStartingWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/windows/level/WindowsApi.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(LevelStartingWindowScript);

void LevelStartingWindowScript::OnShow() {
    Connect("PlayButton", [this] { OnPlayButtonClicked(); });
    Connect("CloseButton", [this] { OnCloseButtonClicked(); });
    if (TestMode) return;
    // With this debug setting the level starts at once, by the same path as a click on the play
    // button.
    if (GameControllerScript::Inst->IsDebugHideWindows()) OnPlayButtonClicked();
    WindowsApi::AttachTopFriendsSidebar(*this);
}

void LevelStartingWindowScript::RefreshWindowContent() {
    SetText("Pad/TextLevelGoals", LangResources::Data().Str_LevelGoals);
    SetText("PlayButton/Text", LangResources::Data().Str_Play);
    if (TestMode) return;

    SetText("Ribbon/Text", WindowsApi::LocationCaption());
    // Besides showing the goals in full words, this fills windowGoals, from which the pictures
    // later fly into the level.
    ListLocationGoals(false);
    const LocationProgress* progress =
        ProgressLoader::Inst->GetLocationProgress(GameControllerScript::Inst->CurrentLocation(), false);
    // A location without a progress record gets zero stars.
    WindowsApi::ShowStars(Self(), progress ? progress->StarsCount : 0);
    const LoadedMainLocationData2* location = GameControllerScript::Inst->CurrentMainLocationData;
    Api::LogDebug(
        "LevelStartingWindowScript.RefreshWindowContent() CurrentMainLocationData: {}",
        location ? fmt::format("Id: {}, EpisodeId: {}, Objectives: {}, Unlocks: {}", location->Id,
                               location->EpisodeId, location->Objectives.size(), location->Unlocks.size())
                 : "null");
    RefreshPrizes();
}

void LevelStartingWindowScript::RefreshPrizes() {
    const GameControllerScript& game = *GameControllerScript::Inst;
    Object& chest = Child("CollectibleChest");
    Object& card = Child("CardOfLife");
    // Both start hidden on each refresh, so a location without data or unlocks shows no prize.
    chest.SetActive(false);
    card.SetActive(false);
    if (!game.CurrentMainLocationData) return;

    // In the last episode, or beyond it, no card is shown. Elsewhere a card appears only while its
    // episode is locked: with LastUnlockedEpisodeId at 4, a RewardId of 5 shows it and a RewardId
    // of 4 does not.
    const bool isLastEpisode = game.CurrentEpisode() >= GameControllerScript::EpisodesCount();
    for (const Unlock& unlock : game.CurrentMainLocationData->Unlocks) {
        if (unlock.ItemId != 0) {
            chest.SetActive(true);
            if (ProgressLoader::Inst->IsUnlockCompleted(unlock)) {
                chest.Require<Image>().sprite = Sprite::Named("ui/chest_open");
            }
        } else if (!isLastEpisode && game.LocationsState->LastUnlockedEpisodeId < unlock.RewardId) {
            card.SetActive(true);
            Run(WindowsApi::ShowCardOfLife(card.Child<Image>("MiddleImage"), unlock.RewardId));
        }
    }
}

void LevelStartingWindowScript::OnCloseButtonClicked() {
    if (!Commit()) return;
    // There is no level behind this window to go back to.
    GameControllerScript& game = *GameControllerScript::Inst;
    if (game.GameStatus() == GameStatus::Play) game.GoToMap();
    HideWindow();
}

bool LevelStartingWindowScript::CloseWindowFromOutside() {
    // If play was clicked first, Commit refuses and the start goes on undisturbed. The return
    // value then tells whether the window is closing by now.
    OnCloseButtonClicked();
    return IsClosing();
}

}  // namespace VEY::Brackwell
