/*
 * Thanks the player and offers to invite friends; both buttons end by hiding the window.
 * Refreshing fills in the texts, except in test mode, and showing ties the buttons to their
 * handlers.
 */
#include "ui/windows/social/FeedbackThankYouWindowsScript.h"

#include "app/text/LangResources.h"
#include "progress/online/FacebookManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FeedbackThankYouWindowsScript);

void FeedbackThankYouWindowsScript::RefreshWindowContent() {
    if (TestMode) return;
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_ThankYou);
    SetText("TextThankYouForFeedback", texts.TextThankYouForFeedback);
    SetText("TextInviteYourFriends", texts.TextInviteYourFriends);
    SetText("NoThanksButton/Text", texts.Str_NoThanks);
    SetText("InviteFriendsButton/Text", texts.Str_Invitefriends);
}

void FeedbackThankYouWindowsScript::OnShow() {
    Connect("NoThanksButton", [this] { HideWindow(); });
    Connect("InviteFriendsButton", [this] { OnInviteFriendsButtonClicked(); });
}

void FeedbackThankYouWindowsScript::OnInviteFriendsButtonClicked() {
    // The window closes straight after this call, whatever comes of the invitation.
    FacebookManager::Inst->InviteFriends(/*checkPermissions=*/false);
    HideWindow();
}

}  // namespace VEY::Brackwell
