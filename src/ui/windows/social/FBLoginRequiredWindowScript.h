#pragma once

#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Says that something needs a sign-in, and offers one. Nothing resumes what needed it.
class FBLoginRequiredWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;

    FBLoginRequiredMode Mode = FBLoginRequiredMode::Feedback;

private:
    void OnShow() override;
    void OnConnectButtonClicked();
};

}  // namespace VEY::Brackwell
