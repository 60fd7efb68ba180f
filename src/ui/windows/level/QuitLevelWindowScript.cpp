#include "ui/windows/level/QuitLevelWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "play/PlayScript.h"
#include "progress/EventLogger.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/level/WindowsApi.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(QuitLevelWindowScript);

void QuitLevelWindowScript::OnShow() {
    Connect("YesButton", [this] { OnYesButtonClicked(); });
    Connect("NoButton", [this] { HideWindow(); });
}

void QuitLevelWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    if (!TestMode) SetText("Crest/Text", WindowsApi::LocationCaption());
    SetText("Ribbon/Text", texts.Str_QuitLevel);
    SetText("TextReally", texts.Str_DoYouReallyWantToScrapThisLevel);
    SetText("YesButton/Text", texts.Str_YES);
    SetText("NoButton/Text", texts.Str_NO);
}

void QuitLevelWindowScript::OnUpdate() {
    // The last card may have been in the air when this window opened.
    if (PlayScript::Inst && PlayScript::Inst->CompletingLevel) HideWindow();
}

void QuitLevelWindowScript::OnYesButtonClicked() {
    // Or it may be still, and must not win a level that has been given up.
    if (PlayScript::Inst) PlayScript::Inst->CompletingLevel = true;
    EventLogger::Inst->LogLocationAbort(GameControllerScript::Inst->CurrentLocation());
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowLevelFailedPrefab(),
                                            OpenWindowMethod::OpenNow);
    HideWindow();
}

}  // namespace VEY::Brackwell
