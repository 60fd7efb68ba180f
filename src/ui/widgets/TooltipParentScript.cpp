/*
 * Creates its bubble when it is first shown, keeps it hidden between uses, and tells the GUI
 * controller of each change. The text is held here too, so it can be set before there is a bubble
 * and outlives a reset.
 */
#include "ui/widgets/TooltipParentScript.h"

#include "ui/GUIControllerScript.h"
#include "ui/widgets/TooltipScript.h"

namespace VEY::Brackwell {
namespace {

constexpr Vec2 kBubbleOffset{0, 1};

}  // namespace

REGISTER_COMPONENT(TooltipParentScript);

void TooltipParentScript::ShowTooltip(bool show, bool animate) {
    // A repeated request stops here, so the fade does not restart and the controller is not told
    // twice.
    if (std::exchange(isShown, show) == show) return;
    if (!Tooltip) {
        Tooltip = TooltipScript::Create(text_, Self().Position() + kBubbleOffset, Self());
        Tooltip->Parent = this;
    }

    GUIControllerScript& host = *GUIControllerScript::Inst;
    if (show) {
        Tooltip->FadeIn(animate);
        host.TooltipActivated(*Tooltip);
    } else {
        Tooltip->FadeOut(animate, false);
        host.TooltipDeactivated();
    }
}

void TooltipParentScript::SetText(std::string text) {
    text_ = std::move(text);
    if (Tooltip) Tooltip->SetText(text_);
}

void TooltipParentScript::ResetTooltip() {
    if (const Ref<TooltipScript> bubble = std::exchange(Tooltip, nullptr)) bubble->Self().Destroy();
    isShown = false;
}

}  // namespace VEY::Brackwell
