#pragma once

#include "ui/windows/level/StartableLevelWindowScript.h"

namespace VEY::Brackwell {

/// Precedes every level: its stars so far, its goals and its three-star prize.
class LevelStartingWindowScript : public StartableLevelWindowScript {
public:
    void RefreshWindowContent() override;
    bool CloseWindowFromOutside() override;

private:
    void OnShow() override;
    void RefreshPrizes();
    void OnCloseButtonClicked();
};

}  // namespace VEY::Brackwell
