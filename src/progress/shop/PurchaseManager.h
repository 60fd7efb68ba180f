#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/Store.h"
#include "progress/shop/PackLedger.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

enum class OpenWindowMethod;
enum class ShopTicket;

/// Sells coin packs through the platform's store. `PackConfirmation` takes over once one is paid for.
class PurchaseManager : public Component {
public:
    static inline Ref<PurchaseManager> Inst;

    /// The store that this kind of device talks to.
    static Store GetStore();

    /// The store answers in a later frame.
    void InitPurchaseManager();
    bool IsInitialized() const { return initialized_; }
    bool HasInitializationFailed() const { return initializationFailureReason.has_value(); }
    /// Tells the player why the store is not ready.
    void ShowInitProblemWindow(OpenWindowMethod openMethod) const;

    /// These two are empty for a pack that the store does not have.
    std::string GetProductLocalizedPrice(ShopProduct product) const;
    std::string GetProductIsoCurrencyCode(ShopProduct product) const;

    /// Whether a purchase has started.
    bool BuyProductID(ShopProduct product);
    /// Restores purchases, the first time in a run.
    void OnShopWindowOpen();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitializePurchasing();
    void RestorePurchases();
    /// Nobody pays for a pack whose delivery could not be recorded. Tells the player if so.
    bool IsLedgerReadable();
    Routine BuyProductCourutine(std::string productId);
    /// The shop-wait mark, if this is the product that the store was last asked for.
    ShopTicket TakeTicket(const std::string& productId);

    void OnInitialized();
    void OnInitializeFailed(Platform::InitializationFailureReason reason);
    void ProcessPurchase(const Platform::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason);

    /// Of the last attempt, if that failed.
    std::optional<Platform::InitializationFailureReason> initializationFailureReason;
    PackLedger ledger_;
    std::string productAskedFor_;
    ShopTicket ticket_{};
    int initRetries = 0;
    bool initialized_ = false;
    bool _purchaseRestoreChecked = false;
};

}  // namespace VEY::Brackwell
