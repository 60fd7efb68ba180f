#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ButtonScript;

/// The menu that slides in from the right edge. The window manager makes one, which lasts for the whole game.
class GameMenuPanelScript : public Component {
public:
    void TogglePanel(bool show, bool animate);
    bool IsShown() const { return _shown; }
    void RefreshGUIPositioning();

    void RefreshButtons();
    void RefreshFbLoginButton();
    void RefreshSoundButtons();

    static void OnFBLoginButtonClicked();
    void OnSoundEffectsButtonClicked();
    void OnMusicToggleButtonClicked();
    static void OnQuitButtonClicked();
    void OnCloseButtonClicked() { TogglePanel(false, true); }

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

    void SlideIn();
    void SlideOut();

    Ref<Image> Overlay;
    Ref<ButtonScript> CloseButton;
    Ref<ButtonScript> ButtonFacebookConnect;
    Ref<ButtonScript> ButtonSound;
    Ref<ButtonScript> ButtonMusic;
    Ref<ButtonScript> ButtonHelp;
    Ref<ButtonScript> ButtonFeedback;
    Ref<ButtonScript> ButtonQuit;
    bool _shown = false;
};

}  // namespace VEY::Brackwell
