#pragma once

#include "ui/windows/shop/ShopWindowScript.h"

namespace VEY::Brackwell {

/// Counts down to the next free life and sells a refill. It closes by itself once the lives are full.
class GetMoreLivesWindowScript : public ShopWindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void EverySecUpdate();
    bool OnBUYButtonClicked();
    void CheatLives();
};

}  // namespace VEY::Brackwell
