#pragma once

#include "engine/Engine.h"
#include "records/AppInitRecords.h"

namespace VEY::Brackwell {

class ButtonScript;
class CollectibleItemScript;

/// One collection: its items, the picture that they make together, and what it pays.
class CollectibleRowScript : public Component {
public:
    /// Once, on a new row.
    void Setup(const CollectionLD& collection);
    void OnClaimCollectionClicked();

private:
    void Configure(const Properties& properties) override;

    void AddItems();
    void ShowResult();
    void OfferReward();
    void ShowRewardCollected();
    Sprite Picture(int itemId) const;

    Routine AnimateClaimCollection();
    Object& PopItemOut(int index);
    void EchoResult();
    void FloatRewardAway();

    CollectionLD collection_;
    std::vector<Ref<CollectibleItemScript>> CollectibleItems;
    Ref<Object> resultFrame_;
    Ref<Image> resultImage_;
    Ref<ButtonScript> claimButton_;
    Ref<ButtonScript> reward_;
};

}  // namespace VEY::Brackwell
