/*
 * Keeps the player's side of the controller: help pages seen, coins, the time to the next life and
 * the wait for the shop. The user state may be absent, and each method that uses it has an answer
 * for that case. The shop wait consists of a start time and a ticket number, set together when a
 * request is sent; it ends with the matching answer or by running out.
 */
#include "app/GameControllerScript.h"
#include "features/rewards/BoostScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

constexpr std::chrono::minutes kTimeForOneLife{30};
constexpr std::chrono::seconds kLongestShopWait{45};

void RefreshWindowIfOpen(std::string_view name) {
    if (const Ref<WindowScript> window = GUIControllerScript::Inst->GetWindow(name))
        window->RefreshWindowContent();
}

}  // namespace

void GameControllerScript::SetHelpShown(SettingsIds settingsId) {
    if (UserState) UserState->SettingsDictionary[settingsId] = true;
}

bool GameControllerScript::WasHelpShown(SettingsIds settingsId) const {
    if (settingsId == SettingsIds::Unknown || !UserState) return false;
    // A page without an entry counts as not shown, the same as one stored as false.
    const bool* shown = UserState->SettingsDictionary.Find(settingsId);
    return shown && *shown;
}

void GameControllerScript::SetCoins(int coinsOwned) {
    if (!UserState) return Api::LogError("SetCoins() UserState is null!");
    UserState->CoinsOwned = coinsOwned;
}

Ticks GameControllerScript::GetTimeToNextLife() const {
    if (!UserState) return kTimeForOneLife;
    // A life added 10 minutes ago leaves 20 minutes. After more than 30 the result is negative, so
    // callers must expect that.
    return kTimeForOneLife - (Api::UtcNow() - UserState->LastLifeAddedDate);
}

ShopTicket GameControllerScript::ShopRequestSent() {
    waitingForShopResponseSince_ = Api::UtcNow();
    Api::LogDebug("ShopRequestSent() waitingForShopResponseSince: {}",
                  ToString(*waitingForShopResponseSince_));
    // A new request also restarts the clock and makes earlier tickets outdated.
    return ShopTicket{++lastShopTicket_};
}

bool GameControllerScript::IsWaitingForShopResponse() {
    auto& since = waitingForShopResponseSince_;
    // Asking is what ends an overdue wait: after 44 seconds it still holds, at 45 it is cleared.
    if (since && Api::UtcNow() - *since >= kLongestShopWait) since.reset();
    if (since) Api::Log("IsWaitingForShopResponse() still waiting, request started: {}", ToString(*since));
    return since.has_value();
}

void GameControllerScript::ShopRequestCompleted(ShopTicket ticket) {
    const auto& since = waitingForShopResponseSince_;
    Api::LogDebug("ShopRequestCompleted() waitingForShopResponseSince: {}", since ? ToString(*since) : "");
    // A late answer to request 1 must not end the wait for request 2, so only the newest ticket
    // counts. The window is refreshed either way.
    if (ticket == ShopTicket{lastShopTicket_}) waitingForShopResponseSince_.reset();
    RefreshWindowIfOpen("WindowGetCoins");
}

void GameControllerScript::RefreshBoostsAmountAvailable() {
    if (gameStatus_ == GameStatus::Play) BoostScript::RefreshBoostsAmountAvailable();
    RefreshWindowIfOpen("WindowInventory");
}

bool GameControllerScript::IsDebugHideWindows() const {
    if (gameStatus_ != GameStatus::Play || !AppConfig::IsDevBuild()) return false;
    return PlayUIScript::Inst && PlayUIScript::Inst->DebugHideWindows;
}

}  // namespace VEY::Brackwell
