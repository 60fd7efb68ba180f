/*
 * Shows the time to the next free life and sells a refill. A tick each second first lets
 * ProgressLoader add the lives that are due, then closes the window if they are full or else
 * updates the countdown. A purchase needs no closing code of its own, because the tick sees the
 * new number of lives. Development builds also get an ad button and a cheat button.
 */
#include "ui/windows/shop/GetMoreLivesWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/shop/AdsManagerScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {

namespace {

constexpr float kTickSeconds = 1;

// During play one life counts as held by the level. A player with one life less than MAX_LIVES is
// therefore full while playing, but not on the map.
bool AreLivesFull() {
    const GameControllerScript& game = *GameControllerScript::Inst;
    const int heldByLevel = game.GameStatus() == GameStatus::Play ? 1 : 0;
    return game.UserState->Lives + heldByLevel >= ProgressLoader::MAX_LIVES;
}

}  // namespace

REGISTER_COMPONENT(GetMoreLivesWindowScript);

void GetMoreLivesWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_GetMoreLives);
    SetText("Countdown/TextNextFreeIn", texts.Str_NextFreeLifeIn);
    SetText("Countdown/Minutes/Text", texts.Str_Minutes);
    SetText("Countdown/Seconds/Text", texts.Str_Seconds);
    SetText("TextOrGet", texts.TextOrGetFullLives);
    ShowPrice("LivesPrice/TextCost", AppConfig::SI_Key_LivesRefill, AppConfig::LivesRefillAmount);
    SetUpBuyButton("BUYButton", texts.Str_BUY, [this] { return OnBUYButtonClicked(); });
    // Each refresh makes the button usable again, which undoes the switch-off in
    // OnBUYButtonClicked.
    Child<ButtonScript>("BUYButton").SetButtonActive(true, true);
}

void GetMoreLivesWindowScript::OnShow() {
    Connect("CloseButton", [this] { HideWindow(); });
    // Outside development builds, and in test mode, these two buttons are neither connected nor
    // activated, so they keep the template's state.
    if (AppConfig::IsDevBuild() && !TestMode) {
        Connect("WatchAdButton", [] { AdsManagerScript::Inst->ShowAd(); }).Self().SetActive(true);
        Connect("CheatButton", [this] { CheatLives(); }).Self().SetActive(true);
    }
    Run(TickWhileOpen(kTickSeconds, [this] { EverySecUpdate(); }));
}

void GetMoreLivesWindowScript::EverySecUpdate() {
    // Must come before the check for full lives, so that a life due right now closes the window in
    // this tick and not in the next.
    ProgressLoader::Inst->CheckAddingNewLives();
    if (AreLivesFull()) return HideWindow();

    const std::chrono::hh_mm_ss left(GameControllerScript::Inst->GetTimeToNextLife());
    // Padded to two digits: 65 seconds left read as 01 and 05.
    SetText("Countdown/Minutes/TextCounter", fmt::format("{:02}", left.minutes().count()));
    SetText("Countdown/Seconds/TextCounter", fmt::format("{:02}", left.seconds().count()));
}

bool GetMoreLivesWindowScript::OnBUYButtonClicked() {
    const bool started = ProgressLoader::Inst->BuyRefillLives();
    if (!started) return false;
    Api::LogDebug("GetMoreLivesWindowScript.OnBUYButtonClicked() Buying lives, refreshing button");
    // The button is switched off only while an answer from the shop is still awaited. A purchase
    // that needs no waiting leaves it usable.
    if (GameControllerScript::Inst->IsWaitingForShopResponse())
        Child<ButtonScript>("BUYButton").SetButtonActive(false, false);
    Api::LogDebug("GetMoreLivesWindowScript.OnBUYButtonClicked() done.");
    return true;
}

void GetMoreLivesWindowScript::CheatLives() {
    UserState& user = *GameControllerScript::Inst->UserState;
    user.Lives = ProgressLoader::MAX_LIVES;
    // Set along with the count, because the old date belongs to a life added before this refill.
    user.LastLifeAddedDate = Api::UtcNow();
    HideWindow();
}

}  // namespace VEY::Brackwell
