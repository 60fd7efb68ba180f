/*
 * Pages through the collections, with as many rows to a page as the scene has places. Showing the
 * book's section first picks a page, from a newly won item or from what the player owns, and then
 * builds that page's rows. Turning a page only changes the page number and builds the rows again.
 * Each collection's saved status is put right before its row is made, because the row reads it
 * during setup.
 */
#include "ui/map/collections/CollectionsScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/SyncManager.h"
#include "ui/map/MapScript.h"
#include "ui/map/collections/CollectibleItemScript.h"
#include "ui/map/collections/CollectibleRowScript.h"

namespace VEY::Brackwell {
namespace {

constexpr int kNoNewCollectible = -1;

const std::vector<CollectionLD>& Collections() {
    return GameControllerScript::Inst->AppInitData->Collections;
}

bool HasAnyItem(const CollectionLD& collection) {
    for (int itemId = 1; itemId <= collection.ItemsCount; ++itemId) {
        if (CollectibleItemScript::IsEarned(collection.CollectionId, itemId)) return true;
    }
    return false;
}

/// Items earned on two devices add up to a full collection that neither has marked as such.
void RepairStatus(int collectionId) {
    ProgressLoader& loader = *ProgressLoader::Inst;
    CollectionProgress* progress = loader.GetCollectionProgress(collectionId, false);
    // Only an incomplete record with all its items is touched, so a claimed collection cannot
    // become claimable again.
    if (!progress || progress->Status != CollectionStatus::Incomplete ||
        !loader.IsCollectionFull(collectionId))
        return;

    Api::LogWarning(
        "RefreshCollections() collection status was Incomplete but all items were completed. Fixing it.");
    // The record is changed first, so that both the sync and the save below carry the new status.
    progress->Status = CollectionStatus::Completed;
    SyncManager::Inst->SetCollectionProgress(collectionId, *progress);
    loader.SaveLocationsState();
}

}  // namespace

REGISTER_COMPONENT(CollectionsScript);

void CollectionsScript::OnCollectionsShow() {
    Child<Text>("Ribbon/Text").SetText(LangResources::Data().Button_Collections);
    ChoosePage();
    RefreshCollections();
}

void CollectionsScript::ChoosePage() {
    const int count = static_cast<int>(Collections().size());
    // Reading the id also clears it, so the next opening does not jump to the same item again.
    const int newId =
        std::exchange(GameControllerScript::Inst->LocationsState->NewCollectibleId, kNoNewCollectible);
    if (newId > count) {
        Api::LogWarning("OnCollectionsButtonClicked() collection {} is not in this game.", newId);
    } else if (newId >= 0) {
        // Takes collections to be listed by id from 1. With three rows to a page, collection 4
        // gives (4 - 1) / 3 = 1, the second page.
        collectionsPage = (newId - 1) / RowsPerPage();
        Api::LogDebug("OnCollectionsButtonClicked() NewCollectibleId: {}, collectionsPage: {}", newId,
                      collectionsPage);
        return;
    }
    // Later matches overwrite earlier ones, so the last one wins. If the player has no items, the
    // page stays as it was.
    for (int index = 0; index < count; ++index) {
        if (HasAnyItem(Collections()[index])) collectionsPage = index / RowsPerPage();
    }
}

void CollectionsScript::RefreshCollections() {
    std::size_t index = collectionsPage * rowPlaces_.size();
    for (const Ref<Object>& place : rowPlaces_) {
        place->DestroyChildren();
        // Goes on instead of stopping, so that the remaining places on a short last page are
        // emptied too.
        if (index >= Collections().size()) continue;
        const CollectionLD& collection = Collections()[index++];
        RepairStatus(collection.CollectionId);
        Template::Named("map/CollectibleRow").Instantiate<CollectibleRowScript>(place).Setup(collection);
    }
}

bool CollectionsScript::IsNextPageAvailable() const {
    // With 7 collections and 3 rows, page 1 has a next page since 6 < 7, and page 2 has none since
    // 9 is not.
    return (collectionsPage + 1) * rowPlaces_.size() < Collections().size();
}

void CollectionsScript::OnNextPageButtonClicked() {
    if (IsNextPageAvailable()) TurnTo(collectionsPage + 1);
}

void CollectionsScript::OnPreviousPageButtonClicked() {
    if (IsPreviousPageAvailable()) TurnTo(collectionsPage - 1);
}

void CollectionsScript::TurnTo(int page) {
    MapScript::PlayPageFlip();
    collectionsPage = page;
    RefreshCollections();
}

}  // namespace VEY::Brackwell
