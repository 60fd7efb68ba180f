#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/Analytics.h"
#include "records/DateTime.h"
#include "records/Enums.h"

namespace VEY::Platform {
enum class PurchaseFailureReason;
struct Product;
}  // namespace VEY::Platform

namespace VEY::Brackwell {

struct BoughtCoinsData;
struct BoughtCoinsResponse;
struct BuyItemData;

enum class GAEventType : std::int16_t { Error = -3, TimedFinish, TimedStart, NoError };

/// Reports how the game is used: at once to the built-in sink, and to the analytics service when that is
/// ready. Most events leave their location out, since it is a user property already.
class EventLogger : public Component {
public:
    static inline Ref<EventLogger> Inst;

    void LogAppStartedLoading();
    void LogAppFinishedLoading();

    void LogLocationStart(int locationId);
    void LogLocationAbort(int locationId);
    void LogLocationFinish(int locationId);
    void LogBoostUse(int locationId, GameRewardType boostType);

    void LogBoostClaimFireflies(int locationId, GameRewardType boostType, int amount);
    void LogLifeClaimFireflies(int locationId, int livesAdded);
    void LogLivesCollected(int collectionId, int amount);
    void LogBoostCollected(int collectionId, GameRewardType boostType, int amount);
    void LogCollectionItemEarned(int collectionId, int collectionItemId);
    void LogCollectionCompleted(int collectionId);

    void LogBoostBuy(int locationId, GameRewardType boostType, int amount);
    void LogLivesRefillBuy(int locationId);
    void LogUndoBuy(int locationId, bool freeUndo);
    void LogEpisodeUnlockBuy(int unlockedEpisodeId);
    void LogShopError(ShopError shopError, const BuyItemData& buyItemData);
    void LogItemBuyRequestCompleted(const BuyItemData& buyItemData, int msElapsed);

    void LogCoinsBuy(int coinsAdded, int coinsOwned);
    void LogCoinsBuyConfirmed(int coinsAdded, int coinsOwned);
    void LogProcessPurchase(const BoughtCoinsData& boughtCoinsData, const Platform::Product& product,
                            bool isRetry);
    void LogPurchaseSuccesful(const BoughtCoinsResponse& boughtCoinsResponse,
                              const BoughtCoinsData& boughtCoinsData);
    void LogPurchaseFailed(Platform::PurchaseFailureReason failureReason, std::string_view productId);

    void LogFBConnectedOnInit();
    void LogFBConnectButtonClicked(bool firstTime, std::string_view sourceButton);
    void LogFBDisconnectButtonClicked();
    void LogMapInviteClick();
    void LogFriendInviteSent(int invitedUsersCount);

    /// Only an event; nothing is written to the log.
    void LogError(std::string_view error);
    /// An event, and an error in the log.
    void LogException(std::string_view operation, const std::exception& e);
    void LogUnhandledException(const std::exception& e);

    void LogCustomEvent(std::string_view name, const Platform::EventParameters& parameters = {});
    /// The service only learns of properties that are set once it is ready. Works without an instance.
    static void SetAnalyticsUserProperty(std::string_view propertyName, std::string_view propertyValue);

    /// Starts the timer of `action`, or ends that of `startAction`.
    void GALogEvent(std::string_view action, GAEventType value, std::string_view startAction = {});
    /// Whole seconds; 0 if no such timer is running.
    float GetEventTimeSinceStart(std::string_view startAction) const;

    /// Sends the recent log to the game server.
    void SendErrorReport(bool manualSend);

    bool AnalyticsServiceReady = false;
    bool AnalyticsServiceFailed = false;
    DateTime LastErrorSentTime = kMinDate;

private:
    void OnCreate() override;

    Routine WaitForAnalyticsServiceCourutine();
    Routine LogAnalyticsServiceEventCourutine(std::string name, Platform::TextParameters parameters);

    std::map<std::string, DateTime, std::less<>> eventTimers;
};

}  // namespace VEY::Brackwell
