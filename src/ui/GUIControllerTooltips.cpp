// The window manager as the host of the one tooltip that is shown.
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/TooltipParentScript.h"
#include "ui/widgets/TooltipScript.h"

namespace VEY::Brackwell {

void GUIControllerScript::ShowTooltip(std::string_view text, Vec2 position, bool followMouse) {
    // A tooltip with the same text stays as it is, even if the new position differs.
    if (ShownTooltip && ShownTooltip->GetText() == text) return;
    HideTooltip();
    ShownTooltip = TooltipScript::Create(text, position);
    ShownTooltip->FollowMouse = followMouse;
    ShownTooltip->FadeIn(true);
}

void GUIControllerScript::ToggleTooltip(std::string_view text, Vec2 position, bool followMouse) {
    if (ShownTooltip) return HideTooltip();
    ShowTooltip(text, position, followMouse);
}

void GUIControllerScript::HideTooltip() {
    // Cleared before anything is hidden, so that a call back into the controller finds no tooltip
    // shown.
    const Ref<TooltipScript> tooltip = std::exchange(ShownTooltip, nullptr);
    if (!tooltip) return;
    // A tooltip with an owner is hidden through that owner instead of being faded here.
    if (tooltip->Parent) return tooltip->Parent->ShowTooltip(false, true);
    tooltip->FadeOut(true, true);
}

void GUIControllerScript::TooltipActivated(TooltipScript& tooltip) {
    // Kept in a local because HideTooltip empties the member.
    if (const Ref<TooltipScript> other = ShownTooltip; other && other != tooltip) {
        HideTooltip();
        // Switched off at once, so the old tooltip does not go on fading beside the new one.
        other->Self().SetActive(false);
    }
    // Must come last, since hiding the old tooltip clears this field.
    ShownTooltip = tooltip;
}

void GUIControllerScript::CloseTooltips(Ref<Object> hit) {
    if (ShownTooltip && !(hit && hit->Get<TooltipParentScript>() == ShownTooltip->Parent)) HideTooltip();
}

void GUIControllerScript::ApplyTooltipReleaseRule(const Object& hit) {
    if (!ShownTooltip) return;
    // An owner decides for itself what a second tap means.
    if (ShownTooltip->Parent && hit.Get<TooltipParentScript>() == ShownTooltip->Parent) return;

    const Ref<ButtonScript> button = hit.Get<ButtonScript>();
    const bool onItsButton = button && button->TooltipText == ShownTooltip->GetText();
    // The first release on the button finds the flag false, sets it and keeps the tooltip; the
    // second finds it true and hides it. A release elsewhere hides it without touching the flag.
    if (!onItsButton || std::exchange(ShownTooltip->ButtonWasReleased, true)) HideTooltip();
}

}  // namespace VEY::Brackwell
