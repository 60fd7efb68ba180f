/*
 * Offers a locked episode's unlock by payment, by waiting or by playing for a Card of Life. A
 * repeating tick checks whether the episode has opened; it either refreshes the countdown or
 * closes the window. The progress and the unlock date live in the shared LocationsState, which the
 * map can change as well, so the tick reads them afresh. EpisodeId must be set before the content
 * is refreshed.
 */
#include "ui/windows/shop/EpisodeLockedWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "play/LevelLoader.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/Screens.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"

namespace VEY::Brackwell {

namespace {

// At two ticks a second, a change of the seconds counter shows up about half a second late at
// worst.
constexpr float kTickSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(EpisodeLockedWindowScript);

void EpisodeLockedWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_EpisodeLocked);
    SetText("TextYouNeed", texts.TextNeedCardOfLife);
    SetText("Ways/Countdown/TextWaitFor", texts.Str_WaitForTheCardOfLifeFor);
    SetText("Ways/Countdown/Hours/Text", texts.Str_Hours);
    SetText("Ways/Countdown/Minutes/Text", texts.Str_Minutes);
    SetText("Ways/Countdown/Seconds/Text", texts.Str_Seconds);
    SetText("Ways/ActivateNowRow/Text", texts.Str_ActivateNow);
    SetText("WaitButton/Text", texts.Str_Wait);
    ShowPrice("Ways/ActivateNowRow/TextCost", AppConfig::SI_Key_EpisodeUnlock, 1);
    // The handler reports whether the purchase was started, not whether the episode is now open.
    // The opening is noticed by EverySecUpdate.
    SetUpBuyButton("Ways/ActivateNowRow/ActivateButton", texts.Str_Activate, [this] {
        Api::LogDebug("EpisodeLockedWindowScript.OnActivateButtonClicked()");
        const bool started = ProgressLoader::Inst->BuyEpisodeUnlock(EpisodeId);
        if (started) Api::LogDebug("EpisodeLockedWindowScript.OnActivateButtonClicked() refreshing button");
        return started;
    });
    if (!TestMode) OfferCardOfLife();
}

void EpisodeLockedWindowScript::OfferCardOfLife() {
    const int locationId = GameControllerScript::GetCardOfLifeLocation(EpisodeId);
    // A location of 0 means that there is no card to play for, and the whole row is hidden. Its
    // texts and button are still set, which does no harm on an inactive row.
    Child("Ways/Reach3StarsRow").SetActive(locationId != 0);
    const LangData& texts = LangResources::Data();
    SetText("Ways/Reach3StarsRow/Text",
            LangResources::Fill(texts.TextGetCardOfLifeNow, "{locationId}", locationId));
    SetText("Ways/Reach3StarsRow/PlayButton/Text", texts.Str_Play);
    // The location is captured by value, so the button plays the level named in the text beside
    // it.
    Connect("Ways/Reach3StarsRow/PlayButton", [this, locationId] { OnPlayButtonClicked(locationId); });
}

void EpisodeLockedWindowScript::OnShow() {
    Connect("WaitButton", [this] { HideWindow(); });
    Run(TickWhileOpen(kTickSeconds, [this] { EverySecUpdate(); }));
}

void EpisodeLockedWindowScript::EverySecUpdate() {
    // True on the first tick only, since exchange returns the old flag and clears it in one step.
    const bool wasNeverSeen = std::exchange(firstUpdate, false);
    // A true result means that the map, if one is shown, has to redraw its lock. Whether to close
    // is decided separately below, from the stored progress.
    if (ProgressLoader::Inst->CheckUnlockingEpisode(EpisodeId, /*allowSave=*/true)) {
        if (const Ref<MapScript> map = Screens::ShownMap()) map->RefreshEpisodeUnlock();
    }
    // The map keeps an eye on the date too, and may have been first.
    if (GameControllerScript::Inst->LocationsState->LastUnlockedEpisodeId < EpisodeId) return ShowTimeLeft();
    // If the episode turns out to be open on the very first tick, the window vanishes at once;
    // later on it closes in the usual way.
    wasNeverSeen ? HideWindowInstant() : HideWindow();
}

void EpisodeLockedWindowScript::ShowTimeLeft() {
    const Ticks remaining = GameControllerScript::Inst->LocationsState->UnlockEpisodeDate - Api::UtcNow();
    // A date already past gives zero instead of negative counters. With 3665 seconds left, the
    // counters read 1, 1 and 5, without leading zeros.
    const std::chrono::hh_mm_ss left(std::max(remaining, Ticks::zero()) % std::chrono::days(1));
    SetText("Ways/Countdown/Hours/TextCounter", std::to_string(left.hours().count()));
    SetText("Ways/Countdown/Minutes/TextCounter", std::to_string(left.minutes().count()));
    SetText("Ways/Countdown/Seconds/TextCounter", std::to_string(left.seconds().count()));
}

void EpisodeLockedWindowScript::OnPlayButtonClicked(int locationId) {
    Api::LogDebug("OnPlayButtonClicked() GOGO location: {}", locationId);
    const MainEpisodeData2* episode = GameControllerScript::GetLocationEpisode(locationId);
    // Checked before anything is changed, so an unknown location leaves the current level and
    // episode as they were and this window open.
    if (!episode) return Api::LogError("OnPlayButtonClicked() location {} is in no episode", locationId);

    GameControllerScript& game = *GameControllerScript::Inst;
    // Location and episode are made current before the map moves, the level loads and the starting
    // window opens, so that none of these steps runs against the previous selection.
    game.SetCurrentLocation(locationId);
    game.SetCurrentEpisode(episode->Id);
    Api::LogDebug("OnPlayButtonClicked() gamestatus: {}", ToString(game.GameStatus()));
    if (const Ref<MapScript> map = Screens::ShownMap()) map->GotoEpisode(episode->Id);
    LevelLoader::Inst->LoadLevel(locationId, /*preload=*/true);
    GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
    HideWindow();
}

}  // namespace VEY::Brackwell
