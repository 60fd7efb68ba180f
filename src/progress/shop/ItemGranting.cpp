// Handing over an item that has been paid for.

#include "play/PlayScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/Screens.h"
#include "progress/rules/Shorthands.h"
#include "progress/shop/ItemOrder.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"
#include "ui/map/MapScript.h"
#include "ui/windows/shop/ItemBoughtWindowScript.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

constexpr float kShowCoinsSeconds = 2.5f;

Routine UndoWhenPossible() {
    PlayScript& play = *PlayScript::Inst;
    // With nothing left to take back, it must not lie in wait for the player's next move.
    while (!play.CanUndo() && !play.UndoMethods.IsEmpty()) co_await NextFrame();
    if (play.CanUndo()) play.UndoAction();
}

}  // namespace

void ProgressLoader::CompleteItemBuy(const ItemOrder& order) {
    order.NoteGivenIn(User());
    switch (order.request.ItemType) {
        case ShopItemType::LivesRefill: return GrantLives();
        case ShopItemType::EpisodeUnlock: return GrantEpisode(order.request.EpisodeId);
        case ShopItemType::Boost: return GrantBoosts(order.booster, order.request.Amount);
        case ShopItemType::Undo: return GrantUndo(order);
    }
}

void ProgressLoader::GrantLives() {
    const bool levelHoldsOne =
        Controller().GameStatus() == GameStatus::Play && !GUIControllerScript::Inst->GetWindow("LevelFailed");
    User().Lives = std::max<std::int8_t>(User().Lives, levelHoldsOne ? MAX_LIVES - 1 : MAX_LIVES);
    User().LastLifeAddedDate = Api::UtcNow();
    SaveUserState();

    ItemBoughtWindowScript::OpenForLives(AppConfig::LivesRefillAmount);
    GUIControllerScript::Inst->CloseWindow("GetMoreLives");
    EventLogger::Inst->LogLivesRefillBuy(Controller().CurrentLocation());
}

void ProgressLoader::GrantEpisode(int episodeId) {
    // While the request was out, a sync may have opened this episode and later ones.
    if (episodeId > Locations().LastUnlockedEpisodeId) OpenEpisode(episodeId);
    LeaveEpisodeGate();
    EventLogger::Inst->LogEpisodeUnlockBuy(episodeId);
}

void ProgressLoader::LeaveEpisodeGate() {
    // In this order, so that the payment is never on the disk without the episode.
    if (SaveLocationsState()) SaveUserState();
    GUIControllerScript::Inst->CloseWindow("EpisodeLocked");
    if (const Ref<MapScript> map = Screens::ShownMap()) map->RefreshEpisodeUnlock();
}

void ProgressLoader::GrantBoosts(GameRewardType type, int amount) {
    AddBoosts(type, amount);
    SaveUserState();

    Controller().RefreshBoostsAmountAvailable();
    ItemBoughtWindowScript::OpenForBoost(type, amount);
    GUIControllerScript::Inst->CloseWindow("GetBooster");
    EventLogger::Inst->LogBoostBuy(Controller().CurrentLocation(), type, amount);
}

void ProgressLoader::GrantUndo(const ItemOrder& order) {
    Api::Log("ItemBuyCourutine() Undo bought, alreadyApplied: {}", Api::Flag(order.alreadyApplied));
    lastUndoPurchaseProcessed = true;
    if (!Controller().IsOnlineUser()) SaveUserState();
    EventLogger::Inst->LogUndoBuy(Controller().CurrentLocation(), /*freeUndo=*/false);

    if (!order.level) return;
    if (!order.alreadyApplied) order.level->Run(UndoWhenPossible());
    PlayUIScript::Inst->MoveCoinsToPositionForDuration(kShowCoinsSeconds);
}

}  // namespace VEY::Brackwell
