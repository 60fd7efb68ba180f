/*
 * Copies the public texts and flags into the window's children whenever the content is refreshed,
 * so they must be set before that. Closing passes through `BeforeHide`, which runs the close
 * action and then decides whether the window may go.
 */
#include "ui/windows/InformationWindowScript.h"

#include "app/text/LangResources.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kMostHeight = Px(620);

}  // namespace

REGISTER_COMPONENT(InformationWindowScript);

void InformationWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    TransRibbonText = Child<Text>("Ribbon/Text");
    TransTextInformation = Child<Text>("Information");
    OkButton = Child<ButtonScript>("OkButton");
}

void InformationWindowScript::RefreshWindowContent() {
    TransRibbonText->SetText(InformationCaption);
    TransTextInformation->SetText(InformationText);
    // Needs the new message in place, since it measures that text.
    GrowToFitText();
    OkButton->Self().SetActive(!HideButton);
    OkButton->SetCaption(OkButtonText.empty() ? LangResources::Data().Str_OK : OkButtonText);
}

void InformationWindowScript::GrowToFitText() {
    // Only a lack of height counts: the window grows up to `kMostHeight` and does not shrink again
    // for a shorter message.
    const float missing = TransTextInformation->PreferredHeight() - TransTextInformation->Self().Size().y;
    if (missing > 0) Self().sizeDelta.y = std::min(Self().sizeDelta.y + missing + Px(1), kMostHeight);
}

void InformationWindowScript::OnShow() {
    Connect("OkButton", [this] { OnCloseButtonClicked(); });
}

bool InformationWindowScript::BeforeHide() {
    // An action that hides this window itself comes back here; the flag keeps it from being
    // started again inside its own run.
    if (OnCloseAction && !std::exchange(runningCloseAction_, true)) {
        Log::Guard(OnCloseAction);
        runningCloseAction_ = false;
    }
    return !ForcedOpen;
}

bool InformationWindowScript::CloseWindowFromOutside() {
    return !ForcedOpen && WindowScript::CloseWindowFromOutside();
}

}  // namespace VEY::Brackwell
