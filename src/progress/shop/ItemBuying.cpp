// Buying items with coins: what may be bought, and who takes the payment.

#include "app/text/LangResources.h"
#include "features/rewards/BoostScript.h"
#include "play/PlayScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/rules/Shorthands.h"
#include "progress/shop/Buyer.h"
#include "progress/shop/ItemOrder.h"
#include "progress/shop/Prices.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

// Fills in what every purchase shares. Callers then add their own parts: BuyBoost the boost,
// BuyEpisodeUnlock the episode, and BuyUndo the level and whether the undo is given ahead. The
// amount is narrowed to sixteen bits, as the request holds it.
ItemOrder OrderFor(ShopItemType type, int amount) {
    return {.request = {
                .ItemType = type, .BoostType = BoostType::None, .Amount = static_cast<std::int16_t>(amount)}};
}

/// Offers the coin shop to a player who is short.
bool CanAfford(std::optional<int> price) {
    // Without a price nothing can be bought, and no window opens. The buying methods rely on this:
    // they read `*price` only after a Yes, which a missing price can never give.
    if (!price) return false;
    if (Controller().GetCoins() >= *price) return true;
    GUIControllerScript::Inst->ShowBuyCoinsWindow(OpenWindowMethod::OpenNow);
    return false;
}

// Picks which sign-in window is shown. Undo has no case of its own and takes the default.
FBLoginRequiredMode LoginModeFor(ShopItemType type) {
    switch (type) {
        case ShopItemType::LivesRefill: return FBLoginRequiredMode::BuyLives;
        case ShopItemType::EpisodeUnlock: return FBLoginRequiredMode::BuyEpisodeUnlock;
        case ShopItemType::Boost: return FBLoginRequiredMode::BuyBoost;
        default: return FBLoginRequiredMode::BuyUndo;
    }
}

/// Asks a player whose account is signed out to sign in.
bool MustSignInFirst(ShopItemType type) {
    // An offline player passes, as their purchases are completed on the device. True means that
    // the window is open and the caller must give up this purchase.
    if (!Controller().IsOnlineUser() || Buyer::IsSignedIn()) return false;
    GUIControllerScript::Inst->ShowFBLoginRequiredWindow(LoginModeFor(type), OpenWindowMethod::OpenNow);
    return true;
}

/// Signed in as this player, but the sign-in has lost its token, as when a refresh failed.
bool HasNoToken() {
    // The ids are compared so that a sign-in to some other account does not count as this
    // player's.
    const FacebookManager& social = *FacebookManager::Inst;
    return Controller().IsOnlineUser() && social.IsLoggedIn() &&
           social.UserId == Controller().UserState->FBUserId && social.GetAccessTokenString().empty();
}

void GiveFreeUndo() {
    EventLogger::Inst->LogUndoBuy(Controller().CurrentLocation(), /*freeUndo=*/true);
    Api::Log("BuyUndo() Free undo used.");
    PlayScript::Inst->UndoAction();
    // So that the connection is known by the time an undo has to be paid for.
    if (!Api::IsConnectedToServer(/*showWindow=*/false)) Api::CheckConnectionToServer();
}

}  // namespace

// True means that the undo was given, a purchase was started or the server is being asked for the
// balance. False means that nothing is under way from this call.
bool ProgressLoader::BuyUndo() {
    Api::LogDebug("BuyUndo()");
    if (!PlayScript::Inst || !PlayScript::Inst->CanUndo()) return false;
    // The undo is free while UndosUsed is zero; from one upwards it goes through the coin check
    // and an order.
    if (PlayScript::Inst->UndosUsed <= 0) {
        GiveFreeUndo();
        return true;
    }
    const std::optional<int> price = PriceOf(AppConfig::SI_Key_Undo, 1);
    // Only while the level that it would take back from is still there.
    const auto buyAgain = [this, level = Ref<Component>(PlayScript::Inst->Level())] {
        // Runs the whole method again, CanUndo included, because the player may have moved while
        // the server was being asked.
        return level && BuyUndo();
    };
    const Affordable coins = CheckCoins(price, ShopItemType::Undo, buyAgain);
    if (coins != Affordable::Yes) return coins == Affordable::Asking;
    // StartItemBuy checks this too, but only after GetUndo has been closed. Checking here leaves
    // that window open behind the request to sign in.
    if (MustSignInFirst(ShopItemType::Undo)) return false;

    GUIControllerScript::Inst->CloseWindow("GetUndo");
    if (!Api::IsConnectedToServer(/*showWindow=*/true)) {
        Api::CheckConnectionToServer();
        return false;
    }
    ItemOrder order = OrderFor(ShopItemType::Undo, 1);
    // Read before StartItemBuy, which clears the flag for an online player; GrantUndo sets it
    // again. So with the flag set, a first paid undo is applied at once, but a second one, pressed
    // after the first got no answer, waits for the server.
    order.alreadyApplied = lastUndoPurchaseProcessed;
    order.level = PlayScript::Inst->Level();
    const bool started = StartItemBuy(order, *price);
    Api::Log("BuyUndo() applyBeforeConfirm: {}, undoBuyStarted: {}", Api::Flag(order.alreadyApplied),
             Api::Flag(started));
    // Applied only once the purchase has started, so a refused start takes nothing back. GrantUndo
    // skips an order marked as already applied, which keeps it to one undo for one payment.
    if (started && order.alreadyApplied) PlayScript::Inst->UndoAction();
    return started;
}

// The cost comes from the caller instead of PriceOf. The retry captures all three arguments by
// value, since it runs after this call has returned.
bool ProgressLoader::BuyBoost(GameRewardType type, int amount, int cost) {
    ItemOrder order = OrderFor(ShopItemType::Boost, amount);
    order.booster = type;
    // The request carries the boost as the server knows it, while `booster` keeps the type that
    // CompleteItemBuy hands to GrantBoosts.
    order.request.BoostType = BoostScript::GetBoostTypeLD(type);
    const Affordable coins =
        CheckCoins(cost, ShopItemType::Boost, [=, this] { return BuyBoost(type, amount, cost); });
    if (coins != Affordable::Yes) return coins == Affordable::Asking;
    return StartItemBuy(order, cost);
}

bool ProgressLoader::BuyRefillLives() {
    Api::LogDebug("BuyRefillLives()");
    const ShopItem* item = GameControllerScript::GetShopItem(AppConfig::SI_Key_LivesRefill);
    if (!item) {
        Api::LogError("BuyRefillLives() shopItem: LivesRefill is null");
        return false;
    }
    if (item->Bundles.IsAbsent()) {
        Api::LogError("BuyRefillLives() shopItem: LivesRefill shopItem.Bundles == null");
        return false;
    }
    // The same amount is used for the price and for the order, and the two must stay equal, or the
    // player would pay for one quantity and receive another.
    const std::optional<int> price = PriceOf(AppConfig::SI_Key_LivesRefill, AppConfig::LivesRefillAmount);
    const Affordable coins =
        CheckCoins(price, ShopItemType::LivesRefill, [this] { return BuyRefillLives(); });
    if (coins != Affordable::Yes) return coins == Affordable::Asking;
    return StartItemBuy(OrderFor(ShopItemType::LivesRefill, AppConfig::LivesRefillAmount), *price);
}

bool ProgressLoader::BuyEpisodeUnlock(int episodeId) {
    const std::optional<int> price = PriceOf(AppConfig::SI_Key_EpisodeUnlock, 1);
    const Affordable coins =
        CheckCoins(price, ShopItemType::EpisodeUnlock, [=, this] { return BuyEpisodeUnlock(episodeId); });
    if (coins != Affordable::Yes) return coins == Affordable::Asking;
    // Episodes open in sequence: buying episode 5 needs episode 4 completed.
    if (!IsEpisodeCompleted(episodeId - 1)) {
        Api::LogWarning("BuyEpisodeUnlock() cant unlock episode because previous is not completed.");
        return false;
    }
    // With LastUnlockedEpisodeId at 5, an order for 5 stops here and one for 6 goes on. After a
    // balance question this runs again, so an episode that a sync has opened meanwhile is not paid
    // for.
    if (const int unlocked = Locations().LastUnlockedEpisodeId; unlocked >= episodeId) {
        Api::LogWarning("BuyEpisodeUnlock() cant unlock episode {} because LastUnlockedEpisodeId is: {}",
                        episodeId, unlocked);
        return false;
    }
    ItemOrder order = OrderFor(ShopItemType::EpisodeUnlock, 1);
    order.request.EpisodeId = static_cast<std::uint8_t>(episodeId);
    return StartItemBuy(order, *price);
}

ProgressLoader::Affordable ProgressLoader::CheckCoins(std::optional<int> price, ShopItemType type,
                                                      std::function<bool()> buyAgain) {
    // The local count may be out of date for a signed-in player, so falling short leads to a
    // question to the server before the coin shop is offered. Everybody else is judged by
    // CanAfford on the local count.
    if (Buyer::IsSignedIn() && price && Controller().GetCoins() < *price) {
        // The request under way, a purchase or the question, brings the balance.
        if (Controller().IsWaitingForShopResponse()) return Affordable::No;
        Run(AskBalanceCourutine(*price, type, std::move(buyAgain)));
        return Affordable::Asking;
    }
    return CanAfford(price) ? Affordable::Yes : Affordable::No;
}

Routine ProgressLoader::AskBalanceCourutine(int price, ShopItemType type, std::function<bool()> buyAgain) {
    Api::Log("AskBalanceCourutine() {} coins shown, {} needed: asking the server", Controller().GetCoins(),
             price);
    // Marks a shop request as under way, so that other purchases are turned away during the
    // question. It has to be completed before `buyAgain` runs, or StartItemBuy would refuse that
    // purchase as well.
    const ShopTicket ticket = Controller().ShopRequestSent();
    bool heard = false;
    co_await Buyer::AskBalance(heard);
    Controller().ShopRequestCompleted(ticket);

    // With a price of 100 and 80 coins shown, a server balance of 150 repeats the purchase, while
    // 90 opens the coin shop. Without a reply the player is told of the connection instead.
    const bool covered = heard && Controller().GetCoins() >= price;
    Api::Log("AskBalanceCourutine() heard: {}, coins: {}", Api::Flag(heard), Controller().GetCoins());
    // Once more with the server's balance; the purchase ends its own wait.
    if (covered && buyAgain()) co_return;
    GUIControllerScript::Inst->WindowsResetWaitButtons(type);
    if (!heard) {
        const LangData& texts = LangResources::Data();
        Screens::Tell(texts.Str_PurchaseFailed, texts.ConnectionIssue_Text);
    } else if (!covered) {
        GUIControllerScript::Inst->ShowBuyCoinsWindow(OpenWindowMethod::OpenNow);
    }
}

// For an online player true means only that the exchange has begun; the item comes with the reply.
// For an offline player the coins are already taken and the item granted on return.
bool ProgressLoader::StartItemBuy(const ItemOrder& order, int cost) {
    if (Controller().IsWaitingForShopResponse()) {
        Api::LogWarning("StartItemBuy() Still Waiting For Shop Response");
        return false;
    }
    const ShopItemType type = order.request.ItemType;
    Api::Log("StartItemBuy() ItemType: {}", ToString(type));
    // Comes before MustSignInFirst, which would otherwise ask a player who is already logged in to
    // sign in.
    if (HasNoToken()) {
        Api::LogError("StartItemBuy() GetAccessToken() == null");
        return false;
    }
    if (MustSignInFirst(type)) return false;

    if (Controller().IsOnlineUser()) {
        // Stays false until GrantUndo runs, so the next undo is not given ahead while this one is
        // unsettled.
        if (type == ShopItemType::Undo) lastUndoPurchaseProcessed = false;
        Run(ItemBuyCourutine(order));
        return true;
    }
    if (!Buyer::HasOfflineId()) {
        const LangData& texts = LangResources::Data();
        Buyer::ReportMissingId("StartItemBuy", texts.Str_PurchaseFailed, texts.PurchaseFailedGeneric_Caption,
                               texts.PurchaseFailedGeneric_Text);
        return false;
    }
    // Checked again right beside the subtraction, so that this method does not depend on its
    // callers to keep the balance from going below zero.
    if (!CanAfford(cost)) {
        Api::LogWarning("StartItemBuy() not enough coins.");
        return false;
    }
    Api::Log("StartItemBuy() Completing offline purchase...");
    // The coins go first because granting saves the player's state, and that save should carry the
    // payment too. A balance of 100 and a cost of 30 leave 70. The order is never opened here, so
    // it has no date and no file to close.
    Controller().SetCoins(Controller().GetCoins() - cost);
    CompleteItemBuy(order);
    return true;
}

}  // namespace VEY::Brackwell
