#pragma once

#include <functional>
#include <string_view>

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ButtonScript;

/// The base of every window. It slides in once, may be refreshed at any time, and slides out once; from then
/// on it takes no click and no back key. Templates start from "windows/Window".
class WindowScript : public Component {
public:
    /// Shows the window. Does nothing while it is queued, or a second time.
    void InitWindow();
    /// Closes the window, unless it refuses or is closing already.
    void HideWindow();
    /// Without sound, motion or the window's own say.
    void HideWindowInstant();
    void SetToArrivedPosition();
    bool IsClosing() const { return closing_; }

    /// Fills in texts and pictures. First runs just before the window slides in.
    virtual void RefreshWindowContent() {}
    /// The back key. Says whether the window agreed to close.
    virtual bool CloseWindowFromOutside();

    /// In the "Windows" scene, where there is no running game to show.
    bool TestMode = false;
    /// From the middle of the screen.
    float XOffset = 0;

protected:
    /// A window that overrides this calls it first.
    void Configure(const Properties& properties) override;

    /// The first thing that `InitWindow` does.
    virtual void BeforeShow() {}
    /// The last thing that `InitWindow` does: the place to connect buttons and start routines.
    virtual void OnShow() {}
    virtual void WindowArrivedToPosition() {}
    /// The first thing that `HideWindow` does; false keeps the window open.
    virtual bool BeforeHide() { return true; }
    /// The last thing that `HideWindow` does. The next queued window may be open by now.
    virtual void OnHide() {}

    /// Gives the button at `path` its click.
    ButtonScript& Connect(std::string_view path, std::function<void()> onClick);
    /// Shows `text` literally in the `Text` at `path`.
    void SetText(std::string_view path, std::string_view text);
    /// For every button of the window, without recolouring.
    void SetButtonsActive(bool active);

private:
    void OnCreate() final;
    void OnStart() final { InitWindow(); }
    void Slide(float fromY, float toY);
    void FinishClosing();

    Tween slide_;
    Tween fade_;
    bool initialised_ = false;
    bool closing_ = false;
};

}  // namespace VEY::Brackwell
