/*
 * Collects a message and an e-mail address and hands them to the game controller. The window has
 * two faces, the form and a question about the missing address, and ShowQuestion() switches
 * between them. Send checks the lengths and either sends or asks; Yes on the question sends what
 * the fields hold, and No returns to the form.
 */
#include "ui/windows/social/SendFeedbackWindowScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Feedback.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(SendFeedbackWindowScript);

namespace {

constexpr int kShortestMessage = 2;
constexpr int kShortestEmail = 3;

/// In 16-bit units, of which a character of four bytes takes two.
int TextLength(std::string_view utf8) {
    int units = 0;
    // Continuation bytes add nothing, lead bytes add one, and the lead of a four-byte character
    // adds one more. "é" (C3 A9) gives 1 + 0 = 1, and an emoji such as F0 9F 98 80 gives 2.
    for (const char byte : utf8) units += ((byte & 0xC0) != 0x80) + ((byte & 0xF8) == 0xF0);
    return units;
}

/// What cannot be sent cannot be typed.
void LimitBytes(InputField& field, std::size_t bytes) {
    field.onChanged = [&field, bytes] {
        // The value is set only when it is too long, so a change reported for the shortened text
        // goes no further.
        if (field.Value().size() > bytes) field.SetValue(std::string(Feedback::CutTo(bytes, field.Value())));
    };
}

// Facebook's address comes first. The stored one counts only if it contains an '@'; otherwise the
// field starts empty. The user state must be present when the first is missing.
std::string KnownEmail() {
    if (!FacebookManager::Inst->Email.empty()) return FacebookManager::Inst->Email;
    const std::string& stored = GameControllerScript::Inst->UserState.value().Email;
    return stored.find('@') != std::string::npos ? stored : "";
}

}  // namespace

void SendFeedbackWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    InputEmail = Child<InputField>("Form/InputEmail");
    InputFeedback = Child<InputField>("Form/InputFeedback");
}

void SendFeedbackWindowScript::RefreshWindowContent() {
    if (TestMode) return;
    const LangData& texts = LangResources::Data();
    ShowQuestion(false);
    SetText("Ribbon/Text", texts.Str_SendFeedback);
    SetText("TextHelpUs", texts.FeedbackHelpUsMake);
    SetText("TextNoEmail", texts.FeedbackNoEmailText);
    SetText("Form/TextYourEmail", texts.FeedbackYourEmail);
    SetText("Form/InputFeedback/Placeholder", texts.FeedbackInputPlaceholder);
    SetText("SendButton/Text", texts.Str_SEND);
    SetText("YesButton/Text", texts.Feedback_SendAnyway);
    SetText("NoButton/Text", texts.Feedback_Back);
    // A refresh replaces an address typed by hand, but leaves the message as it is.
    InputEmail->SetValue(KnownEmail());
}

void SendFeedbackWindowScript::OnShow() {
    LimitBytes(*InputEmail, Feedback::kMostFieldBytes);
    LimitBytes(*InputFeedback, Feedback::kMostMessageBytes);
    Connect("CloseButton", [this] { HideWindow(); });
    Connect("SendButton", [this] { OnSendButtonClicked(); });
    Connect("YesButton", [this] { SendFeedback(/*permission=*/false); });
    Connect("NoButton", [this] { ShowQuestion(false); });
}

void SendFeedbackWindowScript::ShowQuestion(bool show) {
    for (const char* part : {"SendButton", "TextHelpUs", "Form"}) Child(part).SetActive(!show);
    for (const char* part : {"TextNoEmail", "YesButton", "NoButton"}) Child(part).SetActive(show);
}

void SendFeedbackWindowScript::OnSendButtonClicked() {
    // Too short a message is ignored without a word: "a" has length 1, while a single emoji has 2
    // and passes.
    if (TextLength(InputFeedback->Value()) < kShortestMessage) return;
    // Only the length of the address is looked at: "a@" brings up the question, "abc" is sent.
    if (TextLength(InputEmail->Value()) < kShortestEmail) return ShowQuestion(true);
    SendFeedback(/*permission=*/false);
}

void SendFeedbackWindowScript::SendFeedback(bool permission) {
    // Test mode skips the sending but still closes the window and shows the thanks.
    if (!TestMode)
        GameControllerScript::Inst->SendFeedback(InputEmail->Value(), InputFeedback->Value(), permission);
    HideWindow();
    const LangData& texts = LangResources::Data();
    const Ref<WindowScript> thanks = GUIControllerScript::Inst->ShowInformationWindow(
        texts.Str_ThankYou, texts.TextThankYouForFeedback, OpenWindowMethod::OpenNow, texts.Str_OK);
    thanks->Self().name += GUIControllerScript::FeedbackThankYouName;
}

}  // namespace VEY::Brackwell
