#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "platform/Files.h"
#include "progress/saves/BackedUpSave.h"
#include "records/PlayerRecords.h"

namespace VEY::Brackwell {

class RewardScript;
struct BoughtCoinsResponse;
struct BuyItemResponse;
struct ItemOrder;
struct Unlock;

/// The rules by which the player's progress changes, and its save files. The records themselves are held by
/// `GameControllerScript`. What the `Get` operations hand out is valid until another entry is added.
class ProgressLoader : public Component {
public:
    static inline Ref<ProgressLoader> Inst;

    /// The ceiling for regeneration and refills; rewards may go above it.
    static constexpr int MAX_LIVES = 5;
    static constexpr int GIVE_LIFE_COOLDOWN_SECONDS = 1800;
    static constexpr int EPISODE_UNLOCK_HOURS = 12;
    static constexpr int kLanternCapacity = 20;
    static constexpr int kCollectionSlots = 4;
    /// `UnlockEpisodeDate` while no wait is running: after an unlock, and for a new player.
    static constexpr DateTime kNoWaitAfterUnlock = MakeDate(2069, 1, 1);
    static constexpr DateTime kNoWaitYet = MakeDate(2070, 1, 1);

    ProgressLoader();

    // Save files. Saving goes to the folder of the user state's `FBUserId`, and tells whether it got there;
    // a failure has been dealt with by then.

    bool SaveUserState();
    bool SaveLocationsState();
    bool SaveProgress();
    /// These two always leave a state in the controller: the saved one, its backup or a new player's.
    void LoadUserState(std::int64_t userId);
    void LoadLocationsState(std::int64_t userId);
    void InitNewUserState(UserState& userState) const;
    void InitNewLocationsState(LocationsState& locationsState) const;

    /// Whether this player has saves here that are good, or might be if they could be read.
    bool HasSaves(std::int64_t userId) const;
    /// Whether the game runs on a new player's state only because this player's files could not be read.
    /// Their folder must not be deleted then.
    bool HasUnreadSaves(std::int64_t userId) const;
    /// Another player's records, leaving the game and the files as they are.
    std::optional<UserState> PeekUserState(std::int64_t userId) const;
    std::optional<LocationsState> PeekLocationsState(std::int64_t userId) const;

    /// Logs the error. One of the disk's is also shown to the player, in words that name its cause, once in a
    /// run.
    void HandleFileException(std::string_view source, const std::exception& error);
    /// Whether the damage to this file is news in this run. One that cannot be set aside is found damaged
    /// again at every read, and is reported once.
    bool IsNewDamage(const std::string& path) { return damageTold_.insert(path).second; }

    // Lives, coins and boosters

    /// Spends a life.
    void AddEventLocationStarted(int locationId);
    /// Adds the lives that have grown back by now.
    void CheckAddingNewLives();
    /// A booster that the player has never had starts with a few in stock.
    BoostData& GetBoostData(GameRewardType type);
    /// Changes the stock, without saving or showing it.
    void AddBoosts(GameRewardType type, int amount);
    void AddEventBoostUsed(GameRewardType type);
    /// The balance with this pack in it.
    int CoinsAfter(const BoughtCoinsResponse& boughtCoinsResponse) const;
    /// Sets that balance, and tells whether it reached the disk.
    bool BoughtCoins(const BoughtCoinsResponse& boughtCoinsResponse);

    // Buying with coins (shop/). Each tells whether the item was given or a request for it has started; if
    // not, the player is shown what stands in the way.

    /// The first in a level is free.
    bool BuyUndo();
    bool BuyBoost(GameRewardType type, int amount, int cost);
    bool BuyRefillLives();
    bool BuyEpisodeUnlock(int episodeId);

    // Locations and episodes

    /// Adds the record if it is missing.
    LocationProgress& GetLocationProgress(int locationId);
    LocationProgress* GetLocationProgress(int locationId, bool allowCreate);
    void AddEventLocationCompleted(int locationId, int score, int stars, bool save);
    /// Whether this win completes its episode for the first time. Ask before recording the win.
    bool CheckAndCompleteEpisode(int locationId, int episodeId);
    /// Starts the wait for the next episode.
    void AddEventEpisodeCompleted(int episodeId, bool save);
    bool IsEpisodeCompleted(int episodeId);
    /// Opens the episode if its Card of Life is won or its wait is over, and tells whether it did so now.
    bool CheckUnlockingEpisode(int episodeId, bool allowSave);
    /// Opens it unconditionally and ends the wait, without saving.
    void OpenEpisode(int episodeId);

    // The lantern, rewards and collections

    void AddEventFireflyAdded();
    void AddEventLanternFilled();
    void AddReward(const RewardScript& reward, bool save);
    CollectionProgress* GetCollectionProgress(int collectionId, bool allowNew);
    /// Whether the player has the collection item that `unlock` grants.
    bool IsUnlockCompleted(const Unlock& unlock);
    /// Whether every item that the collection has is earned.
    bool IsCollectionFull(int collectionId);
    /// Does nothing unless the collection is completed and still unclaimed.
    void ClaimCollectibleReward(int collectionId);
    /// Marks as claimed every collection whose reward the user state holds, where the locations state or the
    /// server lost the claim, and tells whether there was one; it does not save.
    bool KeepPaidClaims();

    bool UnauthorizedAccessExceptionShown = false;

private:
    void OnCreate() override;

    UserState& UserStateToSave(std::string_view source);
    void ShowDiskProblemOnce(const Platform::FileError& error);

    void AddLives(int amount);
    bool HasCardOfLife(int episodeId);
    /// Pulls the unlock date in to twelve hours from now, and tells whether it lay further off.
    bool LimitUnlockWait();

    RewardScript DrawLanternReward() const;
    void AddCardOfLife(int episodeId);
    void AddCollectionItem(int collectionId, int itemId);

    enum class Affordable { Yes, No, Asking };
    /// Whether the coins shown cover the price; if not, the player is shown the coin shop. The balance shown
    /// to a signed-in player may be behind the server's, which is asked first: `Asking` says that `buyAgain`
    /// will be tried once the reply has come, if the coins are there.
    Affordable CheckCoins(std::optional<int> price, ShopItemType type, std::function<bool()> buyAgain);
    Routine AskBalanceCourutine(int price, ShopItemType type, std::function<bool()> buyAgain);
    bool StartItemBuy(const ItemOrder& order, int cost);
    Routine ItemBuyCourutine(ItemOrder order);
    /// Now and then, while the player is signed in, finishes an order whose reply was lost.
    Routine WatchUnfinishedOrderCourutine();
    /// Asks the server whether it charged for the order, without buying anything, and gives the item if so.
    Routine FinishUnfinishedOrder(ItemOrder order);
    void HandleRefusal(const ItemOrder& order, const BuyItemResponse& response);
    void CompleteItemBuy(const ItemOrder& order);
    void GrantLives();
    void GrantEpisode(int episodeId);
    void GrantBoosts(GameRewardType type, int amount);
    void GrantUndo(const ItemOrder& order);
    /// Saves, closes the episode-locked window and lets the map show what is open.
    void LeaveEpisodeGate();

    /// While it is set, a paid undo is given ahead of the server's answer.
    bool lastUndoPurchaseProcessed = true;
    /// Set once the server has answered that it has no endpoint for the question about an unfinished order.
    bool serverLacksIfCharged_ = false;
    std::set<std::string> damageTold_;
    BackedUpSave<UserState> userSave_;
    BackedUpSave<LocationsState> locationsSave_;
};

}  // namespace VEY::Brackwell
