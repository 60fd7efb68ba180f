/*
 * Plays the part of an app store without taking money. A purchase passes from the sheet that the
 * player answers to a line in the orders file, and from there to an event that the game collects
 * with NextEvent. Events join the queue through NextFrame, not inside the call that caused them.
 * An order stays in memory and on disk until it is confirmed, so one that was delivered but not
 * confirmed is delivered again after a restart. Initialize has to succeed before anything can be
 * bought.
 */
#include "platform/local/SandboxStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Files.h"
#include "platform/Sheets.h"
#include "platform/faults/Faults.h"
#include "trust/Vouchers.h"

namespace VEY::Platform {
namespace {

// One unconfirmed purchase a line: the product's id, a blank and the transaction's id.
constexpr std::string_view kOrdersFile = "platform/purchases";
// Two hex digits a byte make an id of 24 characters.
constexpr std::size_t kTransactionIdBytes = 12;

// The layers are nested as text: the purchase is dumped into a string inside the payload, which is
// dumped into a string inside the receipt. A reader has to parse three times to reach the purchase
// token.
std::string Receipt(const std::string& productId, const std::string& transactionId) {
    using nlohmann::json;
    const json purchase = {{"orderId", transactionId},
                           {"packageName", "sandbox"},
                           {"productId", productId},
                           {"purchaseToken", Trust::IssuePurchaseToken(productId, transactionId)}};
    const json payload = {{"json", purchase.dump()}};
    return json{{"Store", "Sandbox"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

Sheet PurchaseSheet(const Product& product) {
    return {.kind = Sheet::Kind::Purchase,
            .title = product.title,
            .note = "This is a sandbox store. No money is taken.",
            .choices = {{"buy", fmt::format("Buy for {} {}", product.PriceText(), product.isoCurrencyCode)}}};
}

// Accepts lower-case hex digits of whatever length. Empty text is turned down, which is how
// LoadOrders drops a line that has no second word.
bool IsTransactionId(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

SandboxStore::SandboxStore(std::vector<Product> catalogue, Files& data, Sheets& sheets, NextFrame& nextFrame,
                           Faults& faults)
    : catalogue_(std::move(catalogue)),
      data_(data),
      sheets_(sheets),
      nextFrame_(nextFrame),
      faults_(faults) {}

void SandboxStore::Initialize(std::vector<std::string> productIds) {
    if (const auto failure = Open(productIds)) return Announce(StoreInitializeFailed{*failure});
    Announce(StoreInitialized{});
    DeliverOrders();
}

std::optional<InitializationFailureReason> SandboxStore::Open(const std::vector<std::string>& productIds) {
    if (const auto fault = faults_.storeStart.Next("initialize")) return fault;
    try {
        // An empty products_ means that no earlier call succeeded. Once one has, the orders in
        // memory are kept, because reading them again would clear their delivered marks and hand
        // out the same purchases twice in one run.
        if (products_.empty()) LoadOrders();
    } catch (const FileError&) {
        // Selling now would overwrite purchases that have been paid for.
        return InitializationFailureReason::PurchasingUnavailable;
    }
    // Filtering starts from the whole catalogue each time, so a later call may ask for products
    // that an earlier one left out. Requested ids that the catalogue lacks are passed over, and
    // only an empty result is a failure.
    products_ = catalogue_;
    std::erase_if(products_,
                  [&](const Product& product) { return std::ranges::count(productIds, product.id) == 0; });
    if (products_.empty()) return InitializationFailureReason::NoProductsAvailable;
    return std::nullopt;
}

const Product* SandboxStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found == products_.end() ? nullptr : &*found;
}

void SandboxStore::InitiatePurchase(std::string_view productId) {
    const std::string id(productId);
    if (const auto obstacle = Obstacle(id)) return Announce(PurchaseFailed{id, *obstacle});
    asking_ = true;
    // Until the sheet is answered, asking_ makes Obstacle turn down further purchases. An answer
    // without a choice counts as cancelling; the sheet offers a single choice, so its index needs
    // no look.
    sheets_.Ask(PurchaseSheet(*FindProduct(id)), [this, id](std::optional<std::size_t> choice) {
        asking_ = false;
        const auto failure = choice ? Charge(id) : PurchaseFailureReason::UserCancelled;
        if (failure) return Announce(PurchaseFailed{id, *failure});
        DeliverOrders();
    });
}

// InitiatePurchase dereferences FindProduct without a check, and may do so only because this has
// returned nothing.
std::optional<PurchaseFailureReason> SandboxStore::Obstacle(std::string_view productId) const {
    if (products_.empty()) return PurchaseFailureReason::PurchasingUnavailable;
    if (asking_) return PurchaseFailureReason::ExistingPurchasePending;
    if (!FindProduct(productId)) return PurchaseFailureReason::ProductUnavailable;
    return std::nullopt;
}

// The order is listed first and then saved, and it counts only if the save succeeds. Nothing is
// announced here; the caller delivers it.
std::optional<PurchaseFailureReason> SandboxStore::Charge(const std::string& productId) {
    if (const auto fault = faults_.purchase.Next(productId)) return fault;
    // Not from the game's seed: games that share a server must never make the same id.
    unconfirmed_.push_back({productId, Trust::ToHex(Trust::RandomBytes(kTransactionIdBytes))});
    try {
        SaveOrders();
    } catch (const FileError&) {
        // Keeps the list equal to the file, so that an order which was never stored is not
        // delivered.
        unconfirmed_.pop_back();
        return PurchaseFailureReason::Unknown;
    }
    return std::nullopt;
}

void SandboxStore::ConfirmPendingPurchase(std::string_view transactionId) {
    // An id that is unknown or already confirmed removes nothing, and the file is left alone.
    if (std::erase_if(unconfirmed_,
                      [&](const Order& order) { return order.transactionId == transactionId; }) == 0)
        return;
    try {
        SaveOrders();
    } catch (const FileError&) {
        // Like a confirmation lost on its way to a real store: the purchase comes again at the next start.
    }
}

Pending<bool> SandboxStore::RestoreTransactions() {
    DeliverOrders();
    const Pending<bool> result;
    // The answer says whether the store has products to sell, not whether a purchase was restored.
    nextFrame_.Do([this, result] { result.Finish(!products_.empty()); });
    return result;
}

std::optional<StoreEvent> SandboxStore::NextEvent() {
    if (events_.empty()) return std::nullopt;
    StoreEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void SandboxStore::DeliverOrders() {
    for (Order& order : unconfirmed_) {
        const Product* product = FindProduct(order.productId);
        // The mark is set only when the product is on sale. An order for another product stays
        // unmarked and waits for a later call.
        if (!product || std::exchange(order.delivered, true)) continue;
        Announce(Purchase{*product, order.transactionId, Receipt(order.productId, order.transactionId)});
    }
}

void SandboxStore::Announce(StoreEvent event) {
    nextFrame_.Do([this, event = std::move(event)] { events_.push_back(event); });
}

void SandboxStore::LoadOrders() {
    // A file that does not exist reads as empty and gives no orders.
    std::istringstream lines(std::string(AsText(data_.Read(kOrdersFile).value_or(Bytes{}))));
    unconfirmed_.clear();
    for (std::string line; std::getline(lines, line);) {
        Order order;
        // Words are split at blanks: "gems 0a1b" gives the product "gems" and the transaction
        // "0a1b".
        std::istringstream(line) >> order.productId >> order.transactionId;
        if (IsTransactionId(order.transactionId)) unconfirmed_.push_back(std::move(order));
    }
}

// Rewrites the whole list. The delivered mark is not stored, which is why each order comes again
// at the next start.
void SandboxStore::SaveOrders() {
    std::string lines;
    for (const Order& order : unconfirmed_)
        lines += fmt::format("{} {}\n", order.productId, order.transactionId);
    data_.Write(kOrdersFile, AsBytes(lines));
}

}  // namespace VEY::Platform
