#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Asks whether to sign out.
class FBLogoutWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void OnYesButtonClicked();
};

}  // namespace VEY::Brackwell
