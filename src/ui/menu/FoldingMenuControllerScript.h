#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// A column of buttons that unfolds from a toggle. The children of "MenuPanel/Buttons" are its buttons, each
/// with a canvas group; its own button, if it has one, is the toggle.
///
/// Template attribute: `ShownAtStart`.
class FoldingMenuControllerScript : public Component {
public:
    bool IsShown() const { return isShown; }
    void ShowMenu(bool show, bool animate);
    void ShowToggle() { ShowMenu(!isShown, true); }

private:
    void Configure(const Properties& properties) override;
    void OnStart() override;

    void Unfold();
    Routine FadeInMenuButtonCourutine(Ref<Object> button, float delay);

    Ref<Object> MenuPanel;
    Ref<Image> background_;
    std::vector<Ref<Object>> PanelButtons;
    bool ShownAtStart = false;
    bool isShown = false;
};

}  // namespace VEY::Brackwell
