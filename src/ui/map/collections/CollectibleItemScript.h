#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// One item of a collection: an open chest with the item in it, or a closed one that tells where to win it.
class CollectibleItemScript : public Component {
public:
    /// Items count from 1.
    static bool IsEarned(int collectionId, int itemId);

    /// Once, on a new tile.
    void Setup(int collectionId, int itemId);
    /// The first tap shows the hint; the second leads to the level, if the player has come that far.
    void OnClicked();
    void Hop();

private:
    void Configure(const Properties& properties) override;

    void ShowEarned(int collectionId, int itemId);
    std::string Hint() const;

    Ref<Image> Chest;
    Ref<Image> EarnedItem;
    /// 0 when no level of this game gives the item.
    int locationId_ = 0;
    bool CanPlayToCollect = false;
};

}  // namespace VEY::Brackwell
