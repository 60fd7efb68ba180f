#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "platform/Store.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {

class PackLedger;
class ServerRequest;
enum class ShopTicket;

/// Takes one paid pack to the server and brings its coins back. The store hears that the pack is delivered
/// only when they are saved, and until then hands it to the game again at every start.
class PackConfirmation {
public:
    /// A refusal of the server: one that a later start may see pass, or one that the same pack meets again.
    enum class Refusal { ForNow, ForGood };

    /// Goes on until the server has credited or refused the pack. `ticket` is the shop-wait mark that this
    /// purchase holds, if any. A retry leaves the player in peace until there are coins to show.
    static Routine ProcessPurchaseCourutine(Platform::Purchase purchase, bool isPurchaseRetry,
                                            ShopTicket ticket, PackLedger& ledger);

private:
    PackConfirmation(Platform::Purchase purchase, bool isPurchaseRetry, ShopTicket ticket,
                     PackLedger& ledger);

    Routine Attempt();
    Routine AwaitIdentity();
    bool PrepareRequest();
    void HandleReply(const ServerRequest& reply);
    void HandleResponse(const BoughtCoinsResponse& response);
    void HandleAlreadyConfirmed(const BoughtCoinsResponse& response);
    void Credit(const BoughtCoinsResponse& response);

    void ConfirmToStore() const;
    void ReleaseShop();
    void CloseShopWindow() const;
    void Postpone(float seconds);
    void GiveUp(Refusal refusal) const;

    Platform::Purchase purchase_;
    bool isPurchaseRetry;
    ShopTicket ticket_;
    PackLedger& ledger_;
    BoughtCoinsData request_;
    /// Whether an earlier request from this device may have reached the server.
    bool sentBefore_ = false;
    std::optional<float> resendAfter_;
    int coinsCredited_ = 0;
};

}  // namespace VEY::Brackwell
