#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// The book's pages of collections. Its child "Rows" holds a place for each row of a page.
class CollectionsScript : public Component {
public:
    /// Opens at the newest item, or else at the last page on which the player has any.
    void OnCollectionsShow();
    /// Builds the rows afresh, which ends a claim's animation.
    void RefreshCollections();

    bool IsNextPageAvailable() const;
    bool IsPreviousPageAvailable() const { return collectionsPage > 0; }
    void OnNextPageButtonClicked();
    void OnPreviousPageButtonClicked();

private:
    void Configure(const Properties&) override { rowPlaces_ = Child("Rows").Children(); }

    int RowsPerPage() const { return static_cast<int>(rowPlaces_.size()); }
    void ChoosePage();
    void TurnTo(int page);

    std::vector<Ref<Object>> rowPlaces_;
    /// From 0.
    int collectionsPage = 0;
};

}  // namespace VEY::Brackwell
