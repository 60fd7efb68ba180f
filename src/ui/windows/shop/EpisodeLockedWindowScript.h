#pragma once

#include "ui/windows/shop/ShopWindowScript.h"

namespace VEY::Brackwell {

/// The three ways into a locked episode: win its Card of Life, wait, or pay. It closes once the episode
/// opens.
class EpisodeLockedWindowScript : public ShopWindowScript {
public:
    void RefreshWindowContent() override;

    int EpisodeId = 0;

private:
    void OnShow() override;
    void OfferCardOfLife();
    void EverySecUpdate();
    void ShowTimeLeft();
    void OnPlayButtonClicked(int locationId);

    bool firstUpdate = true;
};

}  // namespace VEY::Brackwell
