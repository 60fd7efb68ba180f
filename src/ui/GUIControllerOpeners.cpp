// What the window manager knows of particular windows, and of the game menu.
#include "app/GameControllerScript.h"
#include "progress/Api.h"
#include "progress/shop/PurchaseManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/menu/GameMenuPanelScript.h"
#include "ui/windows/InformationWindowScript.h"
#include "ui/windows/help/HelpWindowScript.h"
#include "ui/windows/shop/EpisodeLockedWindowScript.h"
#include "ui/windows/social/FBLoginRequiredWindowScript.h"

namespace VEY::Brackwell {

// Picks one of three windows. A locked episode outranks a lack of lives, so a player with neither
// sees the locked window.
void GUIControllerScript::ShowGameStartingWindow(OpenWindowMethod openMethod) {
    GameControllerScript& game = *GameControllerScript::Inst;
    // Refreshed before the checks, so it is up to date even when the episode turns out to be
    // locked.
    game.CurrentMainLocationData = GameControllerScript::GetLocationMainData(game.CurrentLocation());

    // With episode 3 the last one unlocked, a location in episode 4 stops here and one in episode
    // 3 goes on.
    if (game.LocationsState->LastUnlockedEpisodeId < game.CurrentEpisode()) {
        Api::LogDebug("Episode is not unlocked yet");
        // The caller's `openMethod` is not used here: this window waits until the open ones are
        // gone.
        auto& window = CreateWindow<EpisodeLockedWindowScript>(WindowEpisodeLockedPrefab(),
                                                               OpenWindowMethod::OpenAfterLastWindowCloses);
        // Set before InitWindow, so that the window has its episode when it initialises.
        window.EpisodeId = game.CurrentEpisode();
        window.InitWindow();
        return;
    }
    // The debug switch lets a player without lives through to the starting window.
    const bool canPlay = game.UserState->Lives > 0 || game.IsDebugHideWindows();
    CreateWindow(canPlay ? WindowLevelStartingPrefab() : WindowGetMoreLivesPrefab(), openMethod);
}

Ref<WindowScript> GUIControllerScript::ShowHelpWindow(SettingsIds page, OpenWindowMethod openMethod,
                                                      bool isAutoShown) {
    // Looks through the open stack alone; a help window that is queued or closing does not count.
    // An empty result means that nothing new was opened.
    if (GetWindow("WindowHelp")) return {};
    auto& window = CreateWindow<HelpWindowScript>(WindowHelpPrefab(), openMethod);
    window.IsAutoShown = isAutoShown;
    window.SetPage(page);
    return window;
}

// With the store not ready, this starts its initialisation and leaves it to the store to show a
// window. The caller then gets an empty result, so it must check before using the window.
Ref<WindowScript> GUIControllerScript::ShowBuyCoinsWindow(OpenWindowMethod openMethod) {
    PurchaseManager& store = *PurchaseManager::Inst;
    if (store.IsInitialized()) return CreateWindow(WindowBuyCoinsPrefab(), openMethod);
    store.InitPurchaseManager();
    // Asked after the new attempt, so the warning is logged just when that has not been marked as
    // failed.
    if (!store.HasInitializationFailed())
        Api::LogWarning("ShowBuyCoinsWindow() PurchaseManager is not Initialized! No internet connection?");
    store.ShowInitProblemWindow(openMethod);
    return {};
}

Ref<WindowScript> GUIControllerScript::ShowInformationWindow(std::string caption, std::string text,
                                                             OpenWindowMethod openMethod,
                                                             std::string buttonText,
                                                             std::function<void()> onClosedAction,
                                                             bool forceOpen, bool hideButton) {
    // Affects the letter in the log line and nothing else.
    const bool plain = !onClosedAction && !forceOpen && !hideButton;
    // Logged before the caption is moved into the window, after which the string can no longer be
    // relied on.
    Api::LogDebug("ShowInformationWindow() {} caption: {}", plain ? 'A' : 'B', caption);

    auto& window = CreateWindow<InformationWindowScript>(WindowInformationPrefab(), openMethod);
    window.InformationCaption = std::move(caption);
    window.InformationText = std::move(text);
    window.OkButtonText = std::move(buttonText);
    window.OnCloseAction = std::move(onClosedAction);
    window.ForcedOpen = forceOpen;
    window.HideButton = hideButton;
    // Comes after the last field, so that the window initialises from the complete set.
    window.InitWindow();
    return window;
}

Ref<WindowScript> GUIControllerScript::ShowFBLoginRequiredWindow(FBLoginRequiredMode mode,
                                                                 OpenWindowMethod openMethod) {
    // The typed call throws std::bad_cast if the template's window is of another class.
    auto& window = CreateWindow<FBLoginRequiredWindowScript>(WindowFBLoginRequiredPrefab(), openMethod);
    window.Mode = mode;
    window.InitWindow();
    return window;
}

void GUIControllerScript::OnInventoryButtonClicked() {
    CreateWindow(WindowInventoryPrefab(), OpenWindowMethod::OpenNow);
}

void GUIControllerScript::RefreshGUIPositioning() {
    // Queued and closing windows are moved as well, so one that opens later is already placed for
    // the new camera.
    for (const auto* windows : {&OpenWindows, &WindowsInQueue, &ClosingWindows}) {
        for (const Ref<WindowScript>& window : *windows) window->SetToArrivedPosition();
    }
    if (IsGameMenuPanelShown()) GameMenuPanel->RefreshGUIPositioning();
}

void GUIControllerScript::ToggleGameMenuPanel(bool show, bool animate) {
    // The menu is built the first time it is shown and kept from then on. A request to hide it
    // before that does nothing.
    if (show && !GameMenuPanel)
        GameMenuPanel = Template::Named("menu/GameMenuPanel").Instantiate<GameMenuPanelScript>();
    if (GameMenuPanel) GameMenuPanel->TogglePanel(show, animate);
}

bool GUIControllerScript::IsGameMenuPanelShown() const {
    return GameMenuPanel && GameMenuPanel->IsShown();
}

void GUIControllerScript::OnClick(Ref<Object> hit) {
    // The overlay is recognised by a part of its object's name, so renaming that object would stop
    // clicks on it from closing the menu.
    if (IsGameMenuPanelShown() && hit && hit->name.find("MenuOverlay") != std::string::npos) {
        ToggleGameMenuPanel(false, true);
    }
}

}  // namespace VEY::Brackwell
