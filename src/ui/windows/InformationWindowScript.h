#pragma once

#include <functional>
#include <string>

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// A caption, a message and one button. Its texts may come from outside, so they are shown literally.
class InformationWindowScript : public WindowScript {
public:
    using OnClosedAction = std::function<void()>;

    void RefreshWindowContent() override;
    bool CloseWindowFromOutside() override;
    void OnCloseButtonClicked() { HideWindow(); }

    std::string InformationCaption;
    std::string InformationText;
    /// Empty for "OK".
    std::string OkButtonText;
    /// The window never closes; its button only runs `OnCloseAction`.
    bool ForcedOpen = false;
    bool HideButton = false;
    OnClosedAction OnCloseAction;

protected:
    void Configure(const Properties& properties) override;
    void OnShow() override;
    bool BeforeHide() override;

private:
    void GrowToFitText();

    Ref<Text> TransRibbonText;
    Ref<Text> TransTextInformation;
    Ref<ButtonScript> OkButton;
    bool runningCloseAction_ = false;
};

}  // namespace VEY::Brackwell
