/*
 * Asks before signing out of Facebook: Yes calls FBLogout() and then hides the window, No only
 * hides it. Refreshing sets the caption and the question and leaves the button labels alone.
 */
#include "ui/windows/social/FBLogoutWindowScript.h"

#include "app/text/LangResources.h"
#include "progress/online/FacebookManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FBLogoutWindowScript);

void FBLogoutWindowScript::RefreshWindowContent() {
    if (TestMode) return;
    SetText("Ribbon/Text", LangResources::Data().Str_FacebookLogout);
    SetText("TextAreYouSure", LangResources::Data().FBLogoutQuestion);
}

void FBLogoutWindowScript::OnShow() {
    Connect("NoButton", [this] { HideWindow(); });
    Connect("YesButton", [this] { OnYesButtonClicked(); });
}

void FBLogoutWindowScript::OnYesButtonClicked() {
    FacebookManager::Inst->FBLogout();
    HideWindow();
}

}  // namespace VEY::Brackwell
