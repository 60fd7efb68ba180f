/*
 * Declares the sandbox store, which holds its collaborators by reference, so they have to outlive
 * it.
 */
#pragma once

#include <deque>

#include "platform/Store.h"
#include "platform/local/NextFrame.h"

namespace VEY::Platform {

class Files;
class Sheets;
struct Faults;

// A store that takes no money. A purchase counts as paid once it is in the store's file.
class SandboxStore final : public Store {
public:
    SandboxStore(std::vector<Product> catalogue, Files& data, Sheets& sheets, NextFrame& nextFrame,
                 Faults& faults);

    void Initialize(std::vector<std::string> productIds) override;
    // Null for an id that is not on sale. The pointer leads into products_, so do not keep it
    // across a call to Initialize.
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    Pending<bool> RestoreTransactions() override;
    std::optional<StoreEvent> NextEvent() override;

private:
    struct Order {
        std::string productId;
        std::string transactionId;
        // Announced since the orders were last loaded; stops RestoreTransactions from announcing
        // the order twice.
        bool delivered = false;
    };

    std::optional<InitializationFailureReason> Open(const std::vector<std::string>& productIds);
    std::optional<PurchaseFailureReason> Obstacle(std::string_view productId) const;
    std::optional<PurchaseFailureReason> Charge(const std::string& productId);
    void DeliverOrders();
    void Announce(StoreEvent event);
    void LoadOrders();
    void SaveOrders();

    // All that could be sold; products_ is the part that Initialize asked for.
    std::vector<Product> catalogue_;
    Files& data_;
    Sheets& sheets_;
    NextFrame& nextFrame_;
    Faults& faults_;
    std::vector<Product> products_;  // empty until the store is initialised
    // Paid but not yet confirmed, in the order of purchase, as in the file.
    std::vector<Order> unconfirmed_;
    std::deque<StoreEvent> events_;
    // True from the moment a purchase sheet is put up until it is answered.
    bool asking_ = false;
};

}  // namespace VEY::Platform
