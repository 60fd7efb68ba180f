#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Asks whether to give up the running level.
class QuitLevelWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void OnUpdate() override;
    void OnYesButtonClicked();
};

}  // namespace VEY::Brackwell
