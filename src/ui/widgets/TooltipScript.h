#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace VEY::Brackwell {

class TooltipParentScript;

enum class TooltipPositioning { Default, AboveMouse, BelowMouse };

/// A bubble around one text.
class TooltipScript : public Component {
public:
    /// A hidden bubble at a point of the world, or as near to it as stays on the screen.
    static TooltipScript& Create(std::string_view text, Vec2 position, Ref<Object> parent = {});

    void SetText(std::string_view newText);
    std::string GetText() const { return text_->GetText(); }
    void FadeIn(bool animate);
    void FadeOut(bool animate, bool destroy);
    void JumpToMouse();

    /// None for a button's tooltip.
    Ref<TooltipParentScript> Parent;
    bool ButtonWasReleased = false;
    bool FollowMouse = false;

protected:
    void Configure(const Properties& properties) override;

private:
    void OnUpdate() override;
    void SetShare(float share);
    void PlaceOnScreen(Vec2 position);

    Ref<Text> text_;
    Ref<CanvasGroup> group_;
    Tween fade_;
    Vec2 shownScale_{1, 1};
    TooltipPositioning positioning_ = TooltipPositioning::Default;
};

}  // namespace VEY::Brackwell
