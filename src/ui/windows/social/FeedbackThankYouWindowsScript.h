#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Thanks the player for their feedback, and suggests inviting friends.
class FeedbackThankYouWindowsScript : public WindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void OnInviteFriendsButtonClicked();
};

}  // namespace VEY::Brackwell
