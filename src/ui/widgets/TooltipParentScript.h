#pragma once

#include <string>

#include "engine/Engine.h"

namespace VEY::Brackwell {

class TooltipScript;

/// Owns one bubble above its object, which a click toggles. It sits on the object that has the hit box.
class TooltipParentScript : public Component {
public:
    void OnClicked() { ShowTooltip(!isShown, true); }
    void ShowTooltip(bool show, bool animate);
    bool IsTooltipShown() const { return isShown; }
    void SetText(std::string text);
    /// Throws the bubble away, so that the next click makes a fresh one.
    void ResetTooltip();

private:
    Ref<TooltipScript> Tooltip;
    std::string text_;
    bool isShown = false;
};

}  // namespace VEY::Brackwell
