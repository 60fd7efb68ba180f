#pragma once

#include <string>
#include <vector>

#include "records/Enums.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// The pages that explain the game, one at a time. Open it with `GUIControllerScript::ShowHelpWindow`.
class HelpWindowScript : public WindowScript {
public:
    /// Marks the page as shown. Even a locked page can be shown this way.
    void SetPage(SettingsIds page);
    /// The page's body, as markup. Throws std::out_of_range for an id that is no page.
    static std::string GetHelpText(SettingsIds helpId);

    void RefreshWindowContent() override;
    void RefreshPages();
    /// Also called when a picture has arrived.
    void RefreshPageImages();

    void OnNextButtonClicked() { TurnTo(ActivePage + 1); }
    void OnPreviousButtonClicked() { TurnTo(ActivePage - 1); }
    void OnCloseButtonClicked() { HideWindow(); }

    int ActivePage = 0;
    bool IsAutoShown = false;

protected:
    void Configure(const Properties& properties) override;
    void OnShow() override;

private:
    struct HelpPage {
        SettingsIds Page;
        Ref<Object> PageTrans;
        Ref<Image> Picture;
        bool IsUnlocked = false;
        Ref<Object> TrackerTrans = {};
    };

    void PreparePagesOnce();
    bool CanTurnTo(int index) const;
    void TurnTo(int index);

    Ref<ButtonScript> NextButton;
    Ref<ButtonScript> PreviousButton;
    Ref<ButtonScript> PlayButton;
    Ref<Object> PagesTracker;
    std::vector<HelpPage> Pages;
};

}  // namespace VEY::Brackwell
