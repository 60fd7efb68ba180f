/*
 * Merges progress by comparing the present state with the one in which a request left. UnsentPart
 * finds what the server has still to be told, TakeServerProgress writes the reply into the live
 * save while sparing later gains, and AddProgress puts a second save into an outgoing request.
 * They work only on the records passed in, so saving is left to the caller.
 */
#include "progress/online/SyncMerge.h"

#include <algorithm>

namespace VEY::Brackwell {
namespace {

template <class Table>
bool HasChanged(const Table& before, const typename Table::key_type& id,
                const typename Table::mapped_type& now) {
    const auto* was = before.Find(id);
    // An entry that did not exist before counts as changed.
    return !was || *was != now;
}

void Reduce(std::int16_t& counter, std::int16_t sent) {
    // The difference is an int and stops at zero: 5 less 2 gives 3, and 2 less 5 gives 0.
    counter = static_cast<std::int16_t>(std::max(counter - sent, 0));
}

template <class Result, class Other>
void KeepBest(Result& result, const Other& other) {
    // The two maxima are independent, so the result may join two plays: 900 with 1 star and 700
    // with 2 stars give 900 with 2.
    result.Score = std::max(result.Score, other.Score);
    result.StarsCount = std::max(result.StarsCount, other.StarsCount);
}

void Unite(CollectionProgress& collection, const CollectionProgress& other) {
    collection.CollectionId = other.CollectionId;
    // The larger value wins, so this depends on the order of the Status values.
    collection.Status = std::max(collection.Status, other.Status);
    // Grown to the longer list first, which keeps the index below in range. Items are only added:
    // 1,0 united with 0,0,1 gives 1,0,1.
    collection.Items.resize(std::max(collection.Items.size(), other.Items.size()));
    for (std::size_t item = 0; item < other.Items.size(); ++item) {
        if (other.Items[item]) collection.Items[item] = true;
    }
}

void TakeStanding(LocationsState& locations, const LocationsState& before, const SyncData& reply) {
    const bool advanced = locations.LastCompletedLocationId != before.LastCompletedLocationId;
    // An unmoved location takes the server's value, even a lower one; a moved one yields only to a
    // higher. If it went from 10 to 11 during the wait, a reply of 10 leaves 11 and a reply of 12
    // gives 12.
    if (!advanced || reply.LastCompletedLocationId > locations.LastCompletedLocationId)
        locations.LastCompletedLocationId = reply.LastCompletedLocationId;

    // The date is that of the episode after the last unlocked one, so the two go together.
    const bool unlockMoved = locations.LastUnlockedEpisodeId != before.LastUnlockedEpisodeId ||
                             locations.UnlockEpisodeDate != before.UnlockEpisodeDate;
    if (!unlockMoved || reply.LastUnlockedEpisodeId > locations.LastUnlockedEpisodeId) {
        locations.LastUnlockedEpisodeId = reply.LastUnlockedEpisodeId;
        locations.UnlockEpisodeDate = reply.UnlockEpisodeDate;
    }
}

void TakeScores(LocationsState& locations, const LocationsState& before, const SyncData& reply) {
    for (const auto& [id, result] : reply.LocationsProgressSync) {
        if (result.IsNil) continue;
        LocationProgress& own = locations.LocationsProgress[id];
        LocationProgress taken{id, result.Score, result.StarsCount, true};
        // A location new to the save counts as changed, so the server's result is merged with the
        // entry just added above.
        if (HasChanged(before.LocationsProgress, id, own)) KeepBest(taken, own);
        own = taken;
    }
}

void TakeCollections(LocationsState& locations, const LocationsState& before, const SyncData& reply) {
    for (const auto& [id, collection] : reply.CollectionsProgress) {
        if (collection.IsNil) continue;
        CollectionProgress& own = locations.CollectionsProgress[id];
        CollectionProgress taken = collection;
        if (HasChanged(before.CollectionsProgress, id, own)) Unite(taken, own);
        // Unite copies the id from the player's own entry, which may have been created a moment
        // ago, so the key is written last.
        taken.CollectionId = id;
        own = std::move(taken);
    }
}

}  // namespace

SyncData UnsentPart(const SyncData& delta, const SyncData& sent) {
    // Standing, identity and coins are left out, since GetSyncData takes them from the live state
    // for each request.
    SyncData rest{.FireflyLevelsAdded = delta.FireflyLevelsAdded,
                  .LivesClaimed = delta.LivesClaimed,
                  .LivesCollections = delta.LivesCollections};
    Reduce(rest.FireflyLevelsAdded, sent.FireflyLevelsAdded);
    Reduce(rest.LivesClaimed, sent.LivesClaimed);
    Reduce(rest.LivesCollections, sent.LivesCollections);

    for (const auto& [id, plays] : delta.LocationsProgressSync) {
        if (!HasChanged(sent.LocationsProgressSync, id, plays)) continue;
        LocationProgressSync& left = rest.LocationsProgressSync[id] = plays;
        // The latest entry is kept and only its counters shrink. A location first played after the
        // request left has nothing to subtract.
        if (const LocationProgressSync* counted = sent.LocationsProgressSync.Find(id)) {
            Reduce(left.AttemptsCount, counted->AttemptsCount);
            Reduce(left.CompletionsCount, counted->CompletionsCount);
            Reduce(left.ReplaysCount, counted->ReplaysCount);
        }
    }
    for (const auto& [id, collection] : delta.CollectionsProgress) {
        // A collection is a state and not a count, so a changed one stays in the delta whole.
        if (HasChanged(sent.CollectionsProgress, id, collection)) rest.CollectionsProgress[id] = collection;
    }
    return rest;
}

void TakeServerProgress(LocationsState& locations, const LocationsState& before, const SyncData& reply) {
    TakeStanding(locations, before, reply);
    TakeScores(locations, before, reply);
    TakeCollections(locations, before, reply);
}

void AddProgress(SyncData& request, const LocationsState& other) {
    request.LastCompletedLocationId =
        std::max(request.LastCompletedLocationId, other.LastCompletedLocationId);
    if (other.LastUnlockedEpisodeId > request.LastUnlockedEpisodeId) {
        request.LastUnlockedEpisodeId = other.LastUnlockedEpisodeId;
        request.UnlockEpisodeDate = other.UnlockEpisodeDate;
    } else if (other.LastUnlockedEpisodeId == request.LastUnlockedEpisodeId) {
        // When both saves stand at the same episode, the earlier date for the next one is the
        // better result.
        request.UnlockEpisodeDate = std::min(request.UnlockEpisodeDate, other.UnlockEpisodeDate);
    }

    for (const auto& [id, progress] : other.LocationsProgress) {
        if (progress.IsNil || !progress.IsCompleted) continue;
        LocationProgressSync& result = request.LocationsProgressSync[id];
        result.LocationId = id;
        // A completed location stands for at least one completion; a higher count already in the
        // request stays.
        result.CompletionsCount = std::max<std::int16_t>(result.CompletionsCount, 1);
        KeepBest(result, progress);
    }
    for (const auto& [id, collection] : other.CollectionsProgress) {
        if (!collection.IsNil) Unite(request.CollectionsProgress[id], collection);
    }
}

}  // namespace VEY::Brackwell
