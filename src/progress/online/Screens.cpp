/*
 * Finds the screen in view from the controller's GameStatus afresh on each call. A caller that has
 * waited for a reply should therefore ask again afterwards, since the player may have moved on,
 * and has to cope with an empty result.
 */
#include "progress/online/Screens.h"

#include "app/GameControllerScript.h"
#include "ui/GUIControllerScript.h"
#include "ui/intro/IntroScript.h"
#include "ui/map/MapScript.h"
#include "ui/menu/GameMenuPanelScript.h"

namespace VEY::Brackwell::Screens {

Ref<MapScript> ShownMap() {
    return GameControllerScript::Inst->GameStatus() == GameStatus::Map ? MapScript::Inst : nullptr;
}

Ref<IntroScript> ShownIntro() {
    return GameControllerScript::Inst->GameStatus() == GameStatus::Intro ? IntroScript::Inst : nullptr;
}

void Tell(const std::string& caption, const std::string& text) {
    GUIControllerScript::Inst->ShowInformationWindow(caption, text, OpenWindowMethod::OpenNow);
}

void RefreshMenuLoginButton() {
    const GUIControllerScript& gui = *GUIControllerScript::Inst;
    if (gui.IsGameMenuPanelShown()) gui.GameMenuPanel->RefreshFbLoginButton();
}

}  // namespace VEY::Brackwell::Screens
