/*
 * Thanks the player in localized texts and offers two ways out, which are wired when the window is
 * shown. The close button just hides the window, while the feedback button first opens the
 * feedback window and then hides this one.
 */
#include "ui/windows/rewards/GameCompleteWindowScript.h"

#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GameCompleteWindowScript);

void GameCompleteWindowScript::RefreshWindowContent() {
    const LangData& texts = LangResources::Data();
    SetText("Ribbon/Text", texts.Str_AllLevelsComplete);
    SetText("TextWow", texts.GameCompleteTextWow);
    SetText("TextThankYou", texts.GameCompleteTextThankYou);
    SetText("TextWorkingOnLevels", texts.GameCompleteTextWorkingOnLevels);
    SetText("TextTellUs", texts.GameCompleteTextTellUs);
    SetText("FeedbackButton/Text", texts.Str_Feedback);
}

void GameCompleteWindowScript::OnShow() {
    AudioManager::PlayEffect(Sounds_UI_EpizodeNew);
    Connect("FeedbackButton", [this] { OnFeedbackButtonClicked(); });
    Connect("CloseButton", [this] { HideWindow(); });
}

void GameCompleteWindowScript::OnFeedbackButtonClicked() {
    // OpenNow is asked for because this window is still up at this point and hides itself just
    // afterwards.
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowSendFeedbackPrefab(),
                                            OpenWindowMethod::OpenNow);
    HideWindow();
}

}  // namespace VEY::Brackwell
