/*
 * Checks how progress from the server, from another save and from the player's own state is
 * combined, on plain values without a game or a server. `TakeServerProgress` brings a reply into
 * the saved state, `AddProgress` adds a save to a request, and `UnsentPart` finds what still has
 * to be sent after a request.
 */
#include <gmock/gmock.h>

#include "progress/online/SyncMerge.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;

constexpr std::int16_t kMeadow = 3;

CollectionProgress Collection(List<bool> items, CollectionStatus status = CollectionStatus::Incomplete) {
    return {.CollectionId = kMeadow, .Items = std::move(items), .Status = status};
}

LocationsState Holding(CollectionProgress collection) {
    LocationsState state;
    state.CollectionsProgress[kMeadow] = std::move(collection);
    return state;
}

SyncData Sending(CollectionProgress collection) {
    SyncData data;
    data.CollectionsProgress[kMeadow] = std::move(collection);
    return data;
}

TEST(SyncMerge, TheServersCollectionReplacesAnUnchangedOneEvenWhenItHoldsLess) {
    LocationsState own = Holding(Collection({true, true}, CollectionStatus::Completed));
    const LocationsState before = own;
    // The own state equals the state before the request, so nothing was gained meanwhile and the
    // reply wins whole: {true, true} becomes {false, true}, and Completed falls back to
    // Incomplete.
    TakeServerProgress(own, before, Sending(Collection({false, true})));

    const CollectionProgress& taken = own.CollectionsProgress.at(kMeadow);
    EXPECT_THAT(taken.Items, ElementsAre(false, true));
    EXPECT_EQ(taken.Status, CollectionStatus::Incomplete);
}

TEST(SyncMerge, ACollectionGainedDuringTheRequestKeepsItsItemsAndItsStatus) {
    const LocationsState before = Holding(Collection({false}));
    LocationsState own = Holding(Collection({false, false, true}, CollectionStatus::Seen));
    // The own state differs from `before`, so items are united by position, the shorter list
    // counting as false beyond its end: {false, false, true} with {true} gives {true, false,
    // true}. The status stays Seen although the server says Completed.
    TakeServerProgress(own, before, Sending(Collection({true}, CollectionStatus::Completed)));

    const CollectionProgress& taken = own.CollectionsProgress.at(kMeadow);
    EXPECT_THAT(taken.Items, ElementsAre(true, false, true));
    EXPECT_EQ(taken.Status, CollectionStatus::Seen);
    EXPECT_EQ(taken.CollectionId, kMeadow);
}

TEST(SyncMerge, AnotherSavesCollectionIsUnitedWithTheRequestsAndANilOneIsSkipped) {
    SyncData request = Sending(Collection({true, false}));
    LocationsState other = Holding(Collection({false, false, true}, CollectionStatus::Completed));
    CollectionProgress nil;
    nil.IsNil = true;
    other.CollectionsProgress[kMeadow + 1] = nil;
    // The nil entry under the next id must add no key, which the size of 1 proves.
    AddProgress(request, other);

    ASSERT_EQ(request.CollectionsProgress.size(), 1u);
    const CollectionProgress& united = request.CollectionsProgress.at(kMeadow);
    EXPECT_THAT(united.Items, ElementsAre(true, false, true));
    EXPECT_EQ(united.Status, CollectionStatus::Completed);
}

TEST(SyncMerge, OnlyACollectionThatChangedAfterItWasSentIsStillToSend) {
    const SyncData sent = Sending(Collection({true}));
    EXPECT_TRUE(UnsentPart(sent, sent).CollectionsProgress.empty());

    // A changed collection is sent whole, with the item that had already been sent.
    const SyncData later = Sending(Collection({true, true}));
    EXPECT_THAT(UnsentPart(later, sent).CollectionsProgress.at(kMeadow).Items, ElementsAre(true, true));
}

TEST(SyncMerge, OfTwoSavesOnTheSameEpisodeTheEarlierUnlockDateWins) {
    SyncData request;
    request.LastUnlockedEpisodeId = 2;
    request.UnlockEpisodeDate = kMinDate + std::chrono::hours(48);
    LocationsState other;
    other.LastUnlockedEpisodeId = 2;
    other.UnlockEpisodeDate = kMinDate + std::chrono::hours(24);
    AddProgress(request, other);
    EXPECT_EQ(request.UnlockEpisodeDate, other.UnlockEpisodeDate);

    // The request now holds 24 hours, so a save with 72 must not make the date later.
    other.UnlockEpisodeDate = kMinDate + std::chrono::hours(72);
    AddProgress(request, other);
    EXPECT_EQ(request.UnlockEpisodeDate, kMinDate + std::chrono::hours(24));
}

}  // namespace
}  // namespace VEY::Brackwell
