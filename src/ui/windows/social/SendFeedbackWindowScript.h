#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// A letter to the game's makers. Without an e-mail address it asks once more before sending.
class SendFeedbackWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void Configure(const Properties& properties) override;
    void ShowQuestion(bool show);
    void OnSendButtonClicked();
    void SendFeedback(bool permission);

    Ref<InputField> InputEmail;
    Ref<InputField> InputFeedback;
};

}  // namespace VEY::Brackwell
