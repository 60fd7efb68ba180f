#pragma once

#include "ui/windows/level/StartableLevelWindowScript.h"

namespace VEY::Brackwell {

/// Shows which goals were missed, and offers another try or the map.
class LevelFailedWindowScript : public StartableLevelWindowScript {
public:
    void RefreshWindowContent() override;
    bool CloseWindowFromOutside() override;

private:
    void OnShow() override;
    void OnRetryButtonClicked();
    void OnMapButtonClicked();
};

}  // namespace VEY::Brackwell
