// The lantern, rewards and collections.
#include <algorithm>

#include "features/RewardScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/SyncManager.h"
#include "progress/rules/Shorthands.h"
#include "records/SyncRecords.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"
#include "ui/windows/rewards/RewardObtainedWindowScript.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

// A boost that the lantern can give, and the lowest LastCompletedLocationId at which it may be
// drawn.
struct LanternBoost {
    GameRewardType type;
    int fromCompletedLocation;
};

constexpr LanternBoost kLanternBoosts[] = {
    {GameRewardType::Tornado, 73},      {GameRewardType::ShowCards, 50}, {GameRewardType::Broom, 33},
    {GameRewardType::UnblockCards, 20}, {GameRewardType::AddMoves, 13},  {GameRewardType::PlaceJoker, 9},
};

// Replaces whatever amount the content gives when a collection pays in lives.
constexpr int kLivesPerCollection = 5;

// Item ids count from 1 and slots from 0, so item 1 is Items[0]. An id outside the slots is simply
// not held, which lets callers pass ids from the content unchecked.
bool HasItem(const CollectionProgress& progress, int itemId) {
    return itemId >= 1 && itemId <= std::ssize(progress.Items) && progress.Items[itemId - 1];
}

}  // namespace

void ProgressLoader::AddEventFireflyAdded() {
    Raise(User().Fireflies);
    if (User().Fireflies < kLanternCapacity) return;
    // Emptied before the reward is given, because AddReward saves the user record. The empty
    // lantern and the reward thus reach the disk in one write; the other order would save a
    // lantern that is still full.
    User().Fireflies = 0;
    AddEventLanternFilled();
}

void ProgressLoader::AddEventLanternFilled() {
    SyncData& sync = SyncManager::Inst->SyncData;
    Raise(sync.FireflyLevelsAdded);

    // Drawn once and then passed along, so that the log, the player's stock and the window all
    // show the same reward.
    const RewardScript reward = DrawLanternReward();
    const int location = Controller().CurrentLocation();
    if (reward.ItemType == ItemType::Life) {
        Raise(sync.LivesClaimed);
        EventLogger::Inst->LogLifeClaimFireflies(location, reward.Amount);
    } else {
        EventLogger::Inst->LogBoostClaimFireflies(location, reward.GameRewardType, reward.Amount);
    }
    AddReward(reward, true);
    RewardObtainedWindowScript::Open(reward, RewardObtainedWindowScript::ObtainedMode::Obtained,
                                     OpenWindowMethod::OpenNow);
}

// Gathers what the player may get and picks one. The list is never empty, because a life is added
// whenever no boost qualifies.
RewardScript ProgressLoader::DrawLanternReward() const {
    std::vector<RewardScript> candidates;
    for (const auto& [type, fromCompletedLocation] : kLanternBoosts) {
        // The bound is inclusive. After location 20, UnblockCards, AddMoves and PlaceJoker
        // qualify; after location 8, nothing does.
        if (Locations().LastCompletedLocationId >= fromCompletedLocation) {
            candidates.emplace_back(ItemType::Boost, type, 1);
        }
    }
    // With full lives a life would be of little use, so it joins the draw only if no boost can.
    // After location 20 there are three candidates with full lives and four with a life missing.
    if (User().Lives < MAX_LIVES || candidates.empty()) {
        candidates.emplace_back(ItemType::Life, GameRewardType::NoReward, 1);
    }
    return Random::ForRules().Pick(candidates);
}

// Callers that must control the order of writes pass false and save for themselves, as
// ClaimCollectibleReward does. What RewardId means depends on the kind: an episode for a card, a
// collection for a collection item.
void ProgressLoader::AddReward(const RewardScript& reward, bool save) {
    switch (reward.ItemType) {
        case ItemType::Boost:
            Api::LogDebug("AddReward() Addin amount: {} to boost: {}", reward.Amount,
                          ToString(reward.GameRewardType));
            AddBoosts(reward.GameRewardType, reward.Amount);
            Controller().RefreshBoostsAmountAvailable();
            break;
        case ItemType::Life: AddLives(reward.Amount); break;
        case ItemType::Card: AddCardOfLife(reward.RewardId); break;
        case ItemType::CollectionItem:
            AddCollectionItem(reward.RewardId, reward.ItemId);
            // Collection items live in the locations record, which the save of the user record
            // below does not cover.
            if (save) SaveLocationsState();
            break;
        default: break;
    }
    if (save) SaveUserState();
}

// Opens the episode at once, without asking about the wait or the previous episode. An episode
// that is already open is turned away, which also keeps LastUnlockedEpisodeId from falling back to
// a lower one.
void ProgressLoader::AddCardOfLife(int episodeId) {
    if (episodeId <= Locations().LastUnlockedEpisodeId) {
        return Api::LogDebug("AddReward() cant unlock episode {} because LastUnlockedEpisodeId is: {}",
                             episodeId, Locations().LastUnlockedEpisodeId);
    }
    Api::LogDebug("AddReward() Unlocking episode {}", episodeId);
    OpenEpisode(episodeId);
    // The map needs a redraw only while it is on screen; in any other state the change stays in
    // the records.
    if (Controller().GameStatus() == GameStatus::Map && MapScript::Inst)
        MapScript::Inst->RefreshEpisodeUnlock();
}

void ProgressLoader::AddCollectionItem(int collectionId, int itemId) {
    // Checked before the record is fetched, so that a bad id neither creates an empty collection
    // nor indexes outside the slots.
    if (itemId < 1 || itemId > kCollectionSlots) {
        Api::LogError("AddReward() collection {} has no item {}", collectionId, itemId);
        return;
    }
    CollectionProgress& progress = *GetCollectionProgress(collectionId, true);
    // Or a claimed collection would pay again.
    if (HasItem(progress, itemId)) return;

    // Must come before IsCollectionFull, which looks the same record up again and has to find this
    // item in it.
    progress.Items[itemId - 1] = true;
    Locations().NewCollectibleId = collectionId;
    EventLogger::Inst->LogCollectionItemEarned(collectionId, itemId);

    const bool full = IsCollectionFull(collectionId);
    Api::LogDebug("AddReward() Is colection full? {}", Api::Flag(full));
    progress.Status = full ? CollectionStatus::Completed : CollectionStatus::Incomplete;
    // Handed over once both the item and the status are final.
    SyncManager::Inst->SetCollectionProgress(collectionId, progress);
    if (!full) return;

    EventLogger::Inst->LogCollectionCompleted(collectionId);
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowCollectionCompletedPrefab(),
                                            OpenWindowMethod::OpenAfterLastWindowCloses);
}

// Null comes back only for an unknown collection with allowNew false. Any record returned has at
// least kCollectionSlots slots, and AddCollectionItem relies on that when it indexes them.
CollectionProgress* ProgressLoader::GetCollectionProgress(int collectionId, bool allowNew) {
    const auto id = static_cast<std::int16_t>(collectionId);
    CollectionProgress* progress = Locations().CollectionsProgress.Find(id);
    if (!progress && !allowNew) return nullptr;
    if (!progress) {
        progress = &Locations().CollectionsProgress[id];
        // The record keeps its id in 8 bits, so collection ids must stay below 256 to match their
        // key.
        progress->CollectionId = static_cast<std::uint8_t>(collectionId);
    }
    // A save or the server may have given fewer slots.
    if (std::ssize(progress->Items) < kCollectionSlots) progress->Items.resize(kCollectionSlots);
    return progress;
}

// A collection the player has never touched counts as not completed, and asking about it creates
// no record.
bool ProgressLoader::IsUnlockCompleted(const Unlock& unlock) {
    const CollectionProgress* progress = GetCollectionProgress(unlock.RewardId, false);
    return progress && HasItem(*progress, unlock.ItemId);
}

// The content's ItemsCount decides, not the number of slots: with a count of 4, items 1 to 4 must
// be held and later slots are ignored. A collection without a record is not full, even if it has
// no items.
bool ProgressLoader::IsCollectionFull(int collectionId) {
    const CollectionLD* collection = GameControllerScript::GetCollectionLD(collectionId);
    const CollectionProgress* progress = GetCollectionProgress(collectionId, false);
    if (!collection || !progress) return false;
    for (int itemId = 1; itemId <= collection->ItemsCount; ++itemId) {
        if (!HasItem(*progress, itemId)) return false;
    }
    return true;
}

// Pays for a collection once: only the status Completed gets through, and the claim changes it to
// Claimed, so a second call does nothing.
void ProgressLoader::ClaimCollectibleReward(int collectionId) {
    const CollectionLD* collection = GameControllerScript::GetCollectionLD(collectionId);
    CollectionProgress* progress = GetCollectionProgress(collectionId, false);
    if (!collection || !progress || progress->Status != CollectionStatus::Completed) return;

    RewardScript reward = RewardScript::For(*collection);
    if (reward.ItemType == ItemType::Life) {
        reward.Amount = kLivesPerCollection;
        Raise(SyncManager::Inst->SyncData.LivesCollections);
        EventLogger::Inst->LogLivesCollected(collectionId, reward.Amount);
    } else if (reward.ItemType == ItemType::Boost) {
        EventLogger::Inst->LogBoostCollected(collectionId, reward.GameRewardType, reward.Amount);
    }
    progress->Status = CollectionStatus::Claimed;
    // No save yet, because the id still has to join CollectionsPaid before the user record is
    // written.
    AddReward(reward, false);
    List<std::int16_t>& paid = User().CollectionsPaid;
    // Each id is listed once, however often its collection is paid.
    if (std::ranges::find(paid, progress->CollectionId) == paid.end()) paid.push_back(progress->CollectionId);

    SyncManager::Inst->SetCollectionProgress(collectionId, *progress);
    // The reward and the note that it is paid are one write. Whatever a crash keeps from the writes after it,
    // KeepPaidClaims puts right.
    SaveUserState();
    // Must come second. Written first, a crash between the two would leave the collection claimed
    // on disk and its reward lost.
    SaveLocationsState();
    SyncManager::Inst->SaveOrSyncData(false);
}

// Repairs the state that a crash between the two writes of a claim leaves behind: the id is in
// CollectionsPaid, but the collection still reads Completed and could be claimed again. Nothing is
// saved here; true tells the caller that the locations have changed.
bool ProgressLoader::KeepPaidClaims() {
    bool changed = false;
    for (const std::int16_t collectionId : User().CollectionsPaid) {
        CollectionProgress* progress = GetCollectionProgress(collectionId, false);
        // A paid collection without a record is passed over, not created.
        if (!progress || progress->Status == CollectionStatus::Claimed) continue;
        Api::Log("KeepPaidClaims() collection {} was paid for, and is claimed again", collectionId);
        progress->Status = CollectionStatus::Claimed;
        SyncManager::Inst->SetCollectionProgress(collectionId, *progress);
        changed = true;
    }
    return changed;
}

}  // namespace VEY::Brackwell
