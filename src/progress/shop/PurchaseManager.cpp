/*
 * Sells coin packs through the platform's store and acts on what the store reports.
 * InitPurchaseManager loads the ledger and starts the store, whose answers then arrive as events
 * that OnUpdate takes from a queue. BuyProductID checks whether a sale is possible and starts a
 * routine that takes a shop ticket, tests the server and asks the store. The ticket waits in
 * ticket_ until an event for that product takes it out, and goes on to PackConfirmation or, after
 * a failure, back to the game.
 */
#include "progress/shop/PurchaseManager.h"

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "platform/Device.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/Screens.h"
#include "progress/online/ServerRequest.h"
#include "progress/shop/Buyer.h"
#include "progress/shop/PackConfirmation.h"
#include "progress/shop/Prices.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

namespace {

using Platform::InitializationFailureReason;
using Platform::PlatformKind;
using Platform::PurchaseFailureReason;

constexpr int kMostInitRetries = 3;
constexpr float kInitRetrySeconds = 20;
/// A purchase that is delivered this soon after the start is taken for an earlier run's.
constexpr double kRedeliverySeconds = 15;

Platform::Store& PlatformStore() {
    return Game::Services().store;
}

const Platform::Product* FindProduct(std::string_view source, ShopProduct product) {
    const Platform::Product* found = PlatformStore().FindProduct(ToString(product));
    if (!found) Api::LogWarning("{}() product not found: {}", source, ToString(product));
    return found;
}

/// Nobody is asked to pay while the coins could not be delivered. If they could not, the player is told.
bool IsServerReady(const ServerRequest& test) {
    if (!test.Failed()) {
        if (Api::WWWVerifyMaintenance(test, /*showWindow=*/true)) return false;
        Api::LogDebug("BuyProductCourutine() TestConnection WWW success");
        return true;
    }
    Screens::Tell(LangResources::Data().ConnectionIssue_Caption, LangResources::Data().ConnectionIssue_Text);
    const std::string entry = "BuyProductCourutine() TestConnection WWW error: " + test.Error();
    Api::IsConnectionProblem(test.Error()) ? Api::LogWarning("{}", entry) : Api::LogError("{}", entry);
    return false;
}

/// Restored purchases themselves arrive as purchases.
Routine ReportRestore(Platform::Pending<bool> restore) {
    // The parameter is held by value in the coroutine's frame, so the reference in this condition
    // stays good while the routine is suspended.
    co_await Until([&restore] { return restore.IsDone(); });
    Api::LogDebug(
        "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
        Api::Flag(restore.Value()));
}

bool IsForSale(const std::string& productId) {
    const Platform::Product* product = PlatformStore().FindProduct(productId);
    if (product && product->availableToPurchase) return true;
    Api::LogError(
        "BuyProductCourutine(): FAIL. Not purchasing product, either is not found or is not available for "
        "purchase. productId: {}",
        productId);
    return false;
}

}  // namespace

REGISTER_COMPONENT(PurchaseManager);

Store PurchaseManager::GetStore() {
    switch (Game::Services().device.kind) {
        case PlatformKind::MacEditor:
        case PlatformKind::MacPlayer:
        case PlatformKind::IPhone:
        case PlatformKind::AppleTv: return Store::IOSAppStore;
        case PlatformKind::Android: return AppConfig::AndroidStore;
        case PlatformKind::Web: return Store::Facebook;
        default: return Store::Unknown;
    }
}

void PurchaseManager::OnCreate() {
    if (!Inst) Inst = this;
}

void PurchaseManager::OnUpdate() {
    // An event leaves the queue once, so a second instance must not drain it: its ticket_ and
    // ledger_ are not the ones in use.
    if (Inst.Get() != this) return;
    while (const std::optional<Platform::StoreEvent> event = PlatformStore().NextEvent()) {
        if (const auto* purchase = std::get_if<Platform::Purchase>(&*event)) {
            ProcessPurchase(*purchase);
        } else if (const auto* failed = std::get_if<Platform::PurchaseFailed>(&*event)) {
            OnPurchaseFailed(failed->productId, failed->reason);
        } else if (const auto* closed = std::get_if<Platform::StoreInitializeFailed>(&*event)) {
            OnInitializeFailed(closed->reason);
        } else {
            // Whatever is none of the three kinds above counts as the store being ready, so a new
            // kind of event needs its own branch before this one.
            OnInitialized();
        }
    }
}

void PurchaseManager::InitPurchaseManager() {
    Api::LogDebug("InitPurchaseManager()");
    if (const PlatformKind kind = Game::Services().device.kind; kind == PlatformKind::Windows)
        return Api::LogWarning("InitPurchaseManager() {} is not supported, skipping initialization.",
                               Platform::ToString(kind));
    // Comes before the store starts, because an interrupted credit is judged by the saved balance
    // and must be decided before coins change. The result is not needed here: a failed read is
    // tried again at the next sale or confirmation.
    ledger_.Load();
    InitializePurchasing();
}

// Only asks the store; success or failure comes later through OnUpdate. Until OnInitialized has
// run, initialized_ is false and BuyProductID refuses to sell.
void PurchaseManager::InitializePurchasing() {
    Api::Log("InitializePurchasing() retries: {}", initRetries);
    if (initialized_) return;
    std::vector<std::string> productIds;
    for (const CoinPack& pack : kCoinPacks) productIds.push_back(ToString(pack.product));
    PlatformStore().Initialize(std::move(productIds));
    Api::Log("InitializePurchasing() Done");
}

void PurchaseManager::OnInitialized() {
    Api::Log("PurchaseManager OnInitialized()");
    // A failure from an earlier try must not outlive the success, or ShowInitProblemWindow would
    // still report it.
    initializationFailureReason.reset();
    initialized_ = true;
}

void PurchaseManager::OnInitializeFailed(InitializationFailureReason reason) {
    initializationFailureReason = reason;
    const std::string entry =
        "PurchaseManager OnInitializeFailed() InitializationFailureReason:" + Platform::ToString(reason);
    reason == InitializationFailureReason::PurchasingUnavailable ? Api::LogWarning("{}", entry)
                                                                 : Api::LogError("{}", entry);

    // Failures at counts 0, 1 and 2 each schedule another try 20 seconds later, and a failure at 3
    // schedules none.
    if (initRetries >= kMostInitRetries) return;
    // The count goes up inside this call, so removing the log line would remove the limit on
    // retries as well.
    Api::LogDebug("InitializePurchasingRetryCourutine() retries: {}", ++initRetries);
    After(kInitRetrySeconds, [this] { InitializePurchasing(); });
}

void PurchaseManager::ShowInitProblemWindow(OpenWindowMethod openMethod) const {
    const auto& reason = initializationFailureReason;
    // A store that is still starting, or that this device lacks, has recorded no failure: no report is due.
    if (reason) {
        Api::LogError("ShowInitProblemWindow() PurchaseManager is not Initialized! initializationError: {}",
                      Platform::ToString(*reason));
    }

    const LangData& texts = LangResources::Data();
    GUIControllerScript& gui = *GUIControllerScript::Inst;
    if (!reason || reason == InitializationFailureReason::NoProductsAvailable) {
        gui.ShowInformationWindow(texts.Error_PurchasingInitGeneric_Caption,
                                  texts.Error_PurchasingInitGeneric_Text, openMethod);
        return;
    }
    // AppNotKnown has a text of its own on Google Play alone; elsewhere it shares the one for
    // unavailable purchasing.
    const bool unknownToGoogle =
        reason == InitializationFailureReason::AppNotKnown && GetStore() == Store::GooglePlay;
    gui.ShowInformationWindow(
        texts.Error_PurchasingUnavailable_Caption,
        unknownToGoogle ? texts.Error_AppNotKnownGoogle_Text : texts.Error_PurchasingUnavailable_Text,
        openMethod);
}

std::string PurchaseManager::GetProductLocalizedPrice(ShopProduct product) const {
    const Platform::Product* found = FindProduct("GetProductLocalizedPrice", product);
    return found ? found->PriceText() : "";
}

std::string PurchaseManager::GetProductIsoCurrencyCode(ShopProduct product) const {
    const Platform::Product* found = FindProduct("GetProductIsoCurrencyCode", product);
    return found ? found->isoCurrencyCode : "";
}

void PurchaseManager::OnShopWindowOpen() {
    // The flag is raised before the call, so later openings of the shop do not ask for a restore
    // again.
    if (!std::exchange(_purchaseRestoreChecked, true)) RestorePurchases();
}

void PurchaseManager::RestorePurchases() {
    Api::LogDebug("RestorePurchases()");
    if (!initialized_) return Api::LogDebug("RestorePurchases FAIL. Not initialized.");
    const PlatformKind kind = Game::Services().device.kind;
    if (kind != PlatformKind::IPhone && kind != PlatformKind::MacPlayer) {
        Api::LogDebug("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                      Platform::ToString(kind));
    } else {
        Api::LogDebug("RestorePurchases started ...");
        Run(ReportRestore(PlatformStore().RestoreTransactions()));
    }
    Api::LogDebug("RestorePurchases() done");
}

// True means that the buying routine was started, not that anything was bought. The tests run in
// order and the first that fails decides the outcome. The ledger comes last, since loading it may
// touch the disk and open a window.
bool PurchaseManager::BuyProductID(ShopProduct product) {
    Api::LogDebug("BuyProductID() productId:{}", ToString(product));
    GameControllerScript& game = *GameControllerScript::Inst;
    if (game.IsWaitingForShopResponse()) {
        Api::Log("BuyProductID() Still Waiting For Shop Response");
    } else if (!initialized_) {
        Api::Log("BuyProductID FAIL. Not initialized.");
    } else if (game.IsOnlineUser() && !Buyer::IsSignedIn()) {
        GUIControllerScript::Inst->ShowFBLoginRequiredWindow(FBLoginRequiredMode::BuyCoins,
                                                             OpenWindowMethod::OpenNow);
    } else if (!game.IsOnlineUser() && !Buyer::HasOfflineId()) {
        const LangData& texts = LangResources::Data();
        Buyer::ReportMissingId("BuyProductID", texts.ConnectionIssue_Caption,
                               texts.Error_PurchasingInitGeneric_Caption,
                               texts.Error_PurchasingInitGeneric_Text);
    } else if (!IsLedgerReadable()) {
        Api::LogWarning("BuyProductID() the purchases file cannot be read, so no pack is sold");
    } else {
        Run(BuyProductCourutine(ToString(product)));
        return true;
    }
    return false;
}

bool PurchaseManager::IsLedgerReadable() {
    // Compared with its value after Load: false and then true means that the disk's window opened
    // just now, and nothing is added. If it stays false, or was true all along, the message below
    // is shown.
    const bool diskProblemShown = ProgressLoader::Inst->UnauthorizedAccessExceptionShown;
    if (ledger_.Load()) return true;
    // The player is told once, by the disk's own window if that has only now opened.
    if (ProgressLoader::Inst->UnauthorizedAccessExceptionShown == diskProblemShown) {
        const LangData& texts = LangResources::Data();
        Screens::Tell(texts.PurchaseFailedGeneric_Caption, texts.PurchaseFailedGeneric_Text);
    }
    return false;
}

// The id is taken by value because the text passed in is a temporary, which does not last until
// the routine resumes.
Routine PurchaseManager::BuyProductCourutine(std::string productId) {
    Api::Log("BuyProductCourutine() productId:{}", productId);
    // Taken before the first wait, so that BuyProductID can turn away another request while the
    // server is being tested. Each way out must give the ticket back or pass it on.
    const ShopTicket ticket = GameControllerScript::Inst->ShopRequestSent();
    const ServerRequest test = ServerRequest::Get("TestConnection.ashx");
    co_await test.Finished();
    // Both refusals come before the store is asked, so no event will follow to release the ticket,
    // and it is released here.
    if (!IsServerReady(test) || !IsForSale(productId))
        co_return GameControllerScript::Inst->ShopRequestCompleted(ticket);

    Api::Log("BuyProductCourutine() Purchasing product asychronously: '{}'", productId);
    // Both fields are set before InitiatePurchase, since the event that answers it looks for them
    // in TakeTicket.
    productAskedFor_ = productId;
    ticket_ = ticket;
    PlatformStore().InitiatePurchase(productId);
}

// Hands the ticket out once. With coinspack2 asked for, a late coinspack1 gets an empty ticket and
// the real one stays; the first coinspack2 event takes it, and a second finds it empty.
ShopTicket PurchaseManager::TakeTicket(const std::string& productId) {
    return productId == productAskedFor_ ? std::exchange(ticket_, {}) : ShopTicket{};
}

void PurchaseManager::ProcessPurchase(const Platform::Purchase& purchase) {
    const Platform::Product& product = purchase.product;
    Api::Log("ProcessPurchase() purchase Pending - item: {}, isoCurrencyCode: {}, localizedPrice: {}",
             product.id, product.isoCurrencyCode, product.PriceText());
    const ShopTicket ticket = TakeTicket(product.id);
    // With no ticket, 5 seconds after the start, it is a retry and handled quietly. With no ticket
    // at 40 seconds, or with a ticket at 10, it is not, and the player is told how it goes.
    const bool isPurchaseRetry = ticket == ShopTicket{} && Time::RealNow() < kRedeliverySeconds;
    Api::Log("ProcessPurchase() Starting ProcessPurchaseCourutine");
    // The routine outlasts the event and so gets its own copy of the purchase. The ledger goes by
    // reference, so this object has to live as long as the routines it starts.
    Run(PackConfirmation::ProcessPurchaseCourutine(purchase, isPurchaseRetry, ticket, ledger_));
}

void PurchaseManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    const std::string name = Platform::ToString(reason);
    Api::Log("OnPurchaseFailed(): FAIL. Product: '{}', PurchaseFailureReason: {}", productId, name);
    // Done ahead of the switch, so that the early returns, a cancelled purchase included, do not
    // leave the shop waiting.
    GameControllerScript::Inst->ShopRequestCompleted(TakeTicket(productId));
    EventLogger::Inst->LogPurchaseFailed(reason, productId);

    const LangData& texts = LangResources::Data();
    using enum PurchaseFailureReason;
    // Cases that return show their own message or none. Those that break, and the default, go on
    // to the generic message after the switch.
    switch (reason) {
        case UserCancelled: return;
        case DuplicateTransaction:
            return Api::LogWarning("OnPurchaseFailed() failureReason: {}, product: {}", name, productId);
        case ExistingPurchasePending:
            return Screens::Tell(texts.ExistingPurchasePending_Caption, texts.ExistingPurchasePending_Text);
        case PaymentDeclined:
            return Screens::Tell(texts.PurchasePaymentDeclined_Caption, texts.PurchasePaymentDeclined_Text);
        case PurchasingUnavailable: InitializePurchasing(); break;
        case ProductUnavailable:
        case SignatureInvalid:
        case Unknown:
            Api::LogError("OnPurchaseFailed() failureReason: {}, product: {}", name, productId);
            break;
        default:
            Api::LogError("OnPurchaseFailed() Unhandled failureReason: {}, product: {}", name, productId);
    }
    Screens::Tell(texts.PurchaseFailedGeneric_Caption, texts.PurchaseFailedGeneric_Text);
}

}  // namespace VEY::Brackwell
