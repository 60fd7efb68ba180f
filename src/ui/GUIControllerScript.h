#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

class GameMenuPanelScript;
class TooltipScript;
class WindowScript;

enum class OpenWindowMethod { OpenNow, OpenAfterLastWindowCloses };

enum class FBLoginRequiredMode {
    Feedback,
    InviteFriends,
    BuyCoins,
    BuyBoost,
    BuyUndo,
    BuyLives,
    BuyEpisodeUnlock
};

/// The window manager: a stack of windows over one dimming overlay, and a queue of those that wait for the
/// stack to empty. It also hosts the one tooltip that is shown and the game menu.
class GUIControllerScript : public Component {
public:
    static inline Ref<GUIControllerScript> Inst;
    /// Any window that thanks for a letter has this in its name, so that a server that did not take the
    /// letter can take the thanks back.
    static constexpr std::string_view FeedbackThankYouName = "FeedbackThankYou";

    /// The caller sets the window's fields and may then call `InitWindow`; a window that is not told to
    /// initialises itself before it is first drawn, or when it leaves the queue.
    Ref<WindowScript> CreateWindow(Template windowPrefab, OpenWindowMethod openMethod);
    template <class Window>
    Window& CreateWindow(Template windowPrefab, OpenWindowMethod openMethod) {
        return dynamic_cast<Window&>(Required(CreateWindow(windowPrefab, openMethod)));
    }

    /// The lowest open window whose name contains `windowName`, or none.
    Ref<WindowScript> GetWindow(std::string_view windowName) const;
    template <class Window>
    Ref<Window> GetWindow(std::string_view windowName) const {
        return dynamic_cast<Window*>(GetWindow(windowName).Get());
    }
    bool IsAnyWindowOpen() const { return !OpenWindows.empty(); }
    void CloseWindow(std::string_view windowName);
    void CloseTopWindow();

    /// Called by a window when it starts to close, and when it has gone from sight.
    void RemoveWindow(WindowScript& window);
    void WindowFinishedClosing(WindowScript& window);

    /// Whichever window stands between the player and the current location.
    void ShowGameStartingWindow(OpenWindowMethod openMethod);
    Ref<WindowScript> ShowHelpWindow(SettingsIds page, OpenWindowMethod openMethod, bool isAutoShown);
    /// None when the store is not ready; the player is then told why.
    Ref<WindowScript> ShowBuyCoinsWindow(OpenWindowMethod openMethod);
    Ref<WindowScript> ShowInformationWindow(std::string caption, std::string text,
                                            OpenWindowMethod openMethod, std::string buttonText = {},
                                            std::function<void()> onClosedAction = {}, bool forceOpen = false,
                                            bool hideButton = false);
    Ref<WindowScript> ShowFBLoginRequiredWindow(FBLoginRequiredMode mode, OpenWindowMethod openMethod);
    void OnInventoryButtonClicked();

    /// Redraws the shop window that sells this kind of item, which takes the spinner off its button.
    void WindowsResetWaitButtons(ShopItemType shopItemType);
    void WindowResetWaitButtons(std::string_view windowName);
    /// Re-centres every window and the menu after the camera has changed.
    void RefreshGUIPositioning();

    void ToggleGameMenuPanel(bool show, bool animate);
    bool IsGameMenuPanelShown() const;
    /// Told what every press and release has hit.
    void OnClick(Ref<Object> hit);

    void ShowTooltip(std::string_view text, Vec2 position, bool followMouse);
    void ToggleTooltip(std::string_view text, Vec2 position, bool followMouse);
    void HideTooltip();
    void TooltipActivated(TooltipScript& tooltip);
    void TooltipDeactivated() { ShownTooltip = nullptr; }
    /// On every release: hides the tooltip unless the release hit its owner.
    void CloseTooltips(Ref<Object> hit);
    /// On a release that is no move: a button's tooltip survives just the release that ends its first press.
    void ApplyTooltipReleaseRule(const Object& hit);

    /// The centres of a grid of at least `count` cells in `area`, column by column and from the top down.
    static std::vector<Vec2> GetFitPositionsInArea(int count, const Object& area);
    static void FitTransformsIntoArea(const std::vector<Ref<Object>>& objects, const Object& area);
    void FitTransformsIntoAreaTween(const std::vector<Ref<Object>>& objects, const Object& area,
                                    float duration);

    static Template WindowLevelStartingPrefab() { return Template::Named("windows/WindowLevelStarting"); }
    static Template WindowLevelFailedPrefab() { return Template::Named("windows/WindowLevelFailed"); }
    static Template WindowQuitLevelPrefab() { return Template::Named("windows/WindowQuitLevel"); }
    static Template WindowLevelCompletedPrefab() { return Template::Named("windows/WindowLevelCompleted"); }
    static Template WindowBuyCoinsPrefab() { return Template::Named("windows/WindowGetCoins"); }
    static Template WindowGetMoreLivesPrefab() { return Template::Named("windows/WindowGetMoreLives"); }
    static Template WindowGetUndoPrefab() { return Template::Named("windows/WindowGetUndo"); }
    static Template WindowGetBoostPrefab() { return Template::Named("windows/WindowGetBooster"); }
    static Template WindowInventoryPrefab() { return Template::Named("windows/WindowInventory"); }
    static Template WindowItemDetailsPrefab() { return Template::Named("windows/WindowItemDetails"); }
    static Template WindowItemBoughtPrefab() { return Template::Named("windows/WindowItemBought"); }
    static Template WindowEpisodeLockedPrefab() { return Template::Named("windows/WindowEpisodeLocked"); }
    static Template WindowHelpPrefab() { return Template::Named("windows/WindowHelp"); }
    static Template WindowRewardObtainedPrefab() { return Template::Named("windows/WindowRewardObtained"); }
    static Template WindowBoosterUnlockedPrefab() { return Template::Named("windows/WindowBoosterUnlocked"); }
    static Template WindowCollectionCompletedPrefab() {
        return Template::Named("windows/WindowCollectionCompleted");
    }
    static Template WindowEpisodeCompletePrefab() { return Template::Named("windows/WindowEpisodeComplete"); }
    static Template WindowGameCompletePrefab() { return Template::Named("windows/WindowGameComplete"); }
    static Template WindowExitGamePrefab() { return Template::Named("windows/WindowExitGame"); }
    static Template WindowFBLoginRequiredPrefab() { return Template::Named("windows/WindowFBLoginRequired"); }
    static Template WindowFBLogoutPrefab() { return Template::Named("windows/WindowFBLogout"); }
    static Template WindowSendFeedbackPrefab() { return Template::Named("windows/WindowSendFeedback"); }
    static Template WindowFeedbackThankYouPrefab() {
        return Template::Named("windows/WindowFeedbackThankYou");
    }
    static Template WindowInformationPrefab() { return Template::Named("windows/WindowInformation"); }
    static Template PopupOverlayPrefab() { return Template::Named("ui/PopupOverlay"); }
    static Template WindowGoalPrefab() { return Template::Named("ui/WindowGoal"); }
    static Template LoadingCirclePrefab() { return Template::Named("ui/LoadingCircle"); }

    /// The top one last.
    std::vector<Ref<WindowScript>> OpenWindows;
    std::vector<Ref<WindowScript>> WindowsInQueue;
    std::vector<Ref<WindowScript>> ClosingWindows;
    Ref<Object> PopupOverlay;
    Ref<TooltipScript> ShownTooltip;
    Ref<GameMenuPanelScript> GameMenuPanel;

protected:
    void OnCreate() override;

private:
    /// Where in the stack something lies.
    struct Level {
        int order;
        float depth;
    };

    static Component& Required(Ref<WindowScript> window);
    static void Place(Object& object, Level level);

    Level TopLevel() const;
    void Open(WindowScript& window);
    void PlaceOverlay();
    void FadeInOverlay();
    void FadeOutOverlay();
};

}  // namespace VEY::Brackwell
