/*
 * Asks before quitting: No only hides the window, Yes hides it and then has the game controller
 * quit. Refreshing fills in the texts, and showing ties the buttons to their handlers.
 */
#include "ui/windows/social/ExitGameWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(ExitGameWindowScript);

void ExitGameWindowScript::RefreshWindowContent() {
    // In test mode the texts are left as the template has them.
    if (TestMode) return;
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.ExitGame_Caption);
    SetText("TextAreYouSure", texts.ExitGame_Text);
    SetText("YesButton/Text", texts.ExitGame_Yes);
    SetText("NoButton/Text", texts.ExitGame_No);
}

void ExitGameWindowScript::OnShow() {
    Connect("NoButton", [this] { HideWindow(); });
    Connect("YesButton", [this] { OnExitButtonClicked(); });
}

void ExitGameWindowScript::OnExitButtonClicked() {
    Api::LogDebug("Exiting game...");
    HideWindow();
    GameControllerScript::Inst->QuitGame();
}

}  // namespace VEY::Brackwell
