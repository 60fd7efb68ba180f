// Every event's name and parameters.
#include "app/GameControllerScript.h"
#include "platform/Store.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {

namespace {

// These two also name the timers that they start.
constexpr std::string_view kLoadStart = "LoadStart";
// Both an abort and a finish end this timer. Without one of them, the next start is logged as an
// error and the old start time stays.
constexpr std::string_view kLocationStart = "LocationStart";

// Event parameters carry flags as the numbers 1 and 0, unlike Api::Flag, which writes "True" and
// "False".
int Flag(bool set) {
    return set ? 1 : 0;
}

// Shared by both coin events, so that their parameters stay alike. The episode is 0 while there is
// no locations state. GameControllerScript::Inst must exist by the time coins are reported.
Platform::EventParameters CoinParameters(int coinsAdded, int coinsOwned) {
    const std::optional<LocationsState>& locations = GameControllerScript::Inst->LocationsState;
    return {{"lastUnlockedEpisodeId", locations ? locations->LastUnlockedEpisodeId : 0},
            {"coinsAdded", coinsAdded},
            {"coinsOwned", coinsOwned}};
}

}  // namespace

// Starts the timer that LogAppFinishedLoading reads, so it has to be called first; otherwise the
// reported loading time is 0.
void EventLogger::LogAppStartedLoading() {
    LogCustomEvent(kLoadStart);
    GALogEvent(kLoadStart, GAEventType::TimedStart);
}

void EventLogger::LogAppFinishedLoading() {
    // The time is read before the timer is ended on the next line; in the other order it would be
    // 0. A load of 7.4 seconds is reported as 7.
    LogCustomEvent("LoadAllFinish", {{"time", GetEventTimeSinceStart(kLoadStart)}});
    GALogEvent("LoadAllFinish", GAEventType::TimedFinish, kLoadStart);
}

// The location is left unnamed because it is not sent, as in the other methods with an unnamed
// first parameter.
void EventLogger::LogLocationStart(int) {
    LogCustomEvent(kLocationStart);
    GALogEvent(kLocationStart, GAEventType::TimedStart);
}

// Ends the timer of LogLocationStart, so that the next location can start it again. The elapsed
// time is not sent.
void EventLogger::LogLocationAbort(int) {
    LogCustomEvent("LocationAbort");
    GALogEvent("LocationAbort", GAEventType::TimedFinish, kLocationStart);
}

// Ends the same timer as an abort does; a location should report one or the other. The event
// carries no score or duration.
void EventLogger::LogLocationFinish(int) {
    LogCustomEvent("LocationFinish");
    GALogEvent("LocationFinish", GAEventType::TimedFinish, kLocationStart);
}

void EventLogger::LogBoostUse(int, GameRewardType boostType) {
    LogCustomEvent("BoostUse", {{"boostType", ToString(boostType)}});
}

// The amount is sent here, whereas LogBoostUse reports only the type.
void EventLogger::LogBoostClaimFireflies(int, GameRewardType boostType, int amount) {
    LogCustomEvent("BoostClaim", {{"boostType", ToString(boostType)}, {"amount", amount}});
}

// Also leaves a debug entry in the log, so a claim can be seen in an error report's recent
// entries.
void EventLogger::LogLifeClaimFireflies(int, int livesAdded) {
    Api::LogDebug("LogLifeClaimFireflies()");
    LogCustomEvent("LifeClaim", {{"amount", livesAdded}});
}

void EventLogger::LogLivesCollected(int collectionId, int amount) {
    LogCustomEvent("LifeCollection", {{"collectionId", collectionId}, {"amount", amount}});
}

void EventLogger::LogBoostCollected(int collectionId, GameRewardType boostType, int amount) {
    LogCustomEvent("BoostCollection",
                   {{"collectionId", collectionId}, {"boostType", ToString(boostType)}, {"amount", amount}});
}

void EventLogger::LogCollectionItemEarned(int collectionId, int collectionItemId) {
    LogCustomEvent("CollectionItem",
                   {{"collectionId", collectionId}, {"collectionItemId", collectionItemId}});
}

void EventLogger::LogCollectionCompleted(int collectionId) {
    LogCustomEvent("CollectionCompleted", {{"collectionId", collectionId}});
}

// Neither the location nor the amount is sent; only the type of boost reaches the sinks.
void EventLogger::LogBoostBuy(int, GameRewardType boostType, int) {
    LogCustomEvent("BoostBuy", {{"boostType", ToString(boostType)}});
}

void EventLogger::LogLivesRefillBuy(int) {
    LogCustomEvent("LivesRefill");
}

// The same event covers free and paid undos, and the flag is what separates them.
void EventLogger::LogUndoBuy(int, bool freeUndo) {
    LogCustomEvent("UndoBuy", {{"freeUndo", Flag(freeUndo)}});
}

void EventLogger::LogEpisodeUnlockBuy(int unlockedEpisodeId) {
    LogCustomEvent("EpisodeUnlockBuy", {{"unlockedEpisodeId", unlockedEpisodeId}});
}

// Sends the error together with what was being bought. The braces around the amount convert it to
// int and refuse to compile if its type could ever lose digits that way.
void EventLogger::LogShopError(ShopError shopError, const BuyItemData& buyItemData) {
    LogCustomEvent("ShopError", {{"error", ToString(shopError)},
                                 {"itemType", ToString(buyItemData.ItemType)},
                                 {"boostType", ToString(buyItemData.BoostType)},
                                 {"amount", int{buyItemData.Amount}}});
}

// This "time" is in milliseconds, while the "time" of LoadAllFinish is in whole seconds, so the
// two cannot be compared directly.
void EventLogger::LogItemBuyRequestCompleted(const BuyItemData& buyItemData, int msElapsed) {
    LogCustomEvent("ItemBuyRequestCompleted",
                   {{"time", msElapsed}, {"itemType", ToString(buyItemData.ItemType)}});
}

void EventLogger::LogCoinsBuy(int coinsAdded, int coinsOwned) {
    LogCustomEvent("CoinsBuy", CoinParameters(coinsAdded, coinsOwned));
}

// Same parameters as LogCoinsBuy under another name, so the two stages of a purchase can be set
// side by side.
void EventLogger::LogCoinsBuyConfirmed(int coinsAdded, int coinsOwned) {
    LogCustomEvent("CoinsBuyConfirmed", CoinParameters(coinsAdded, coinsOwned));
}

// A retry raises the event again, so counting distinct purchases means leaving out those with
// isRetry at 1. The product's id is sent, but nothing from the bought coins data.
void EventLogger::LogProcessPurchase(const BoughtCoinsData&, const Platform::Product& product, bool isRetry) {
    LogCustomEvent("ProcessPurchase", {{"product", product.id}, {"isRetry", Flag(isRetry)}});
}

// The currency is copied character by character into a string, the form that the parameters take.
// The product goes under the key "itemType", not "product" as in LogProcessPurchase.
void EventLogger::LogPurchaseSuccesful(const BoughtCoinsResponse&, const BoughtCoinsData& boughtCoinsData) {
    const std::string currency(boughtCoinsData.Currency.begin(), boughtCoinsData.Currency.end());
    LogCustomEvent("PurchaseSucessful",
                   {{"currency", currency}, {"itemType", ToString(boughtCoinsData.ProductId)}});
}

// The reason is sent as text, and the product id is copied so that the parameters do not depend on
// the caller's view.
void EventLogger::LogPurchaseFailed(Platform::PurchaseFailureReason failureReason,
                                    std::string_view productId) {
    LogCustomEvent("PurchaseError", {{"FailureReason", Platform::ToString(failureReason)},
                                     {"ProductId", std::string(productId)}});
}

void EventLogger::LogFBConnectedOnInit() {
    LogCustomEvent("FBConnectedOnInit");
}

// `sourceButton` tells which button was used, as the event name is the same for all of them.
void EventLogger::LogFBConnectButtonClicked(bool firstTime, std::string_view sourceButton) {
    LogCustomEvent("FBConnectButtonClicked",
                   {{"firstTime", Flag(firstTime)}, {"sourceButton", std::string(sourceButton)}});
}

void EventLogger::LogFBDisconnectButtonClicked() {
    LogCustomEvent("FBDisconnectButtonClicked");
}

void EventLogger::LogMapInviteClick() {
    LogCustomEvent("MapInviteClick");
}

void EventLogger::LogFriendInviteSent(int invitedUsersCount) {
    LogCustomEvent("InviteSent", {{"invitedUsersCount", invitedUsersCount}});
}

void EventLogger::LogError(std::string_view error) {
    LogCustomEvent("Error", {{"error", std::string(error)}});
}

// The operation stands in for the exception's source, and the message is repeated as the base
// exception. Leaves three traces: a warning with the details, an error and an event.
void EventLogger::LogException(std::string_view operation, const std::exception& e) {
    // A C++ exception carries no stack trace, and is its own innermost one.
    Api::LogWarning(
        "LogException() exception info: e.Message: [{}], e.Source: [{}], e.StackTrace: [], "
        "e.GetBaseException(): "
        "[{}]",
        e.what(), operation, e.what());
    // This asks for an automatic report, so the detailed warning comes first, to be in the ring by
    // then.
    Api::LogError("{}: {}", operation, e.what());
    LogCustomEvent("HandledException", {{"error", e.what()}, {"operation", std::string(operation)}});
}

// Raises only the event: unlike LogException, it writes no log entry and asks for no report.
void EventLogger::LogUnhandledException(const std::exception& e) {
    LogCustomEvent("UnhandledException", {{"error", e.what()}});
}

}  // namespace VEY::Brackwell
