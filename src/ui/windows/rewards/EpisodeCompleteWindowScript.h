#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Announces the first win of an episode's last level.
class EpisodeCompleteWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;
    void OnCloseButtonClicked() { HideWindow(); }

protected:
    void OnShow() override;
};

}  // namespace VEY::Brackwell
