/*
 * Runs a side menu that outlives scene changes, with buttons for signing in, sound, music, help,
 * feedback and quitting. TogglePanel is the way in for showing and hiding: it first puts the panel
 * at the right edge of the current view, then refreshes the buttons if it is opening, and then
 * switches or slides. The slides count on that placement, since they take the panel's position as
 * the edge. The click handlers pass the work on to the managers, and the sound and music handlers
 * then redraw their icons from the audio manager's state.
 */
#include "ui/menu/GameMenuPanelScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/PlayScript.h"
#include "play/hud/PlayUIScript.h"
#include "progress/EventLogger.h"
#include "progress/online/FacebookManager.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kSlideSeconds = 0.18f;
constexpr float kOverlaySeconds = 0.12f;
constexpr float kOverlayAlpha = 0.5f;
constexpr float kMarginOutside = 0.5f;
constexpr float kShowVolume = 0.96f;
constexpr float kHideVolume = 0.6f;

// Decides both the caption of the quit button and what a click on it does, so the two agree.
bool IsInLevel() {
    return GameControllerScript::Inst->GameStatus() == GameStatus::Play;
}

void SetCaption(ButtonScript& button, std::string caption) {
    // The inner cast is needed because toupper accepts only unsigned char values and EOF, while a
    // plain char may be negative.
    for (char& letter : caption) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    button.Child<Text>("Caption").SetText(caption);
}

void SetPicture(ButtonScript& button, Sprite picture) {
    button.Child<Image>("Icon").sprite = std::move(picture);
}

}  // namespace

REGISTER_COMPONENT(GameMenuPanelScript);

void GameMenuPanelScript::Configure(const Properties&) {
    Overlay = Child<Image>("MenuOverlay");
    CloseButton = Child<ButtonScript>("CloseButton");
    ButtonFacebookConnect = Child<ButtonScript>("Row1/ButtonFacebookConnect");
    ButtonSound = Child<ButtonScript>("Row2/ButtonSound");
    ButtonMusic = Child<ButtonScript>("Row2/ButtonMusic");
    ButtonHelp = Child<ButtonScript>("Row3/ButtonHelp");
    ButtonFeedback = Child<ButtonScript>("Row3/ButtonFeedback");
    ButtonQuit = Child<ButtonScript>("Row4/ButtonQuit");
}

void GameMenuPanelScript::OnCreate() {
    // Configure has to have run by now, since the handlers below are hung on the buttons it finds.
    Self().MakePersistent();
    CloseButton->onClickMethod = [this] { OnCloseButtonClicked(); };
    ButtonFacebookConnect->onClickMethod = OnFBLoginButtonClicked;
    ButtonSound->onClickMethod = [this] { OnSoundEffectsButtonClicked(); };
    ButtonMusic->onClickMethod = [this] { OnMusicToggleButtonClicked(); };
    ButtonHelp->onClickMethod = MapScript::OnHelpButtonClicked;
    ButtonFeedback->onClickMethod = MapScript::OnFeedbackButtonClicked;
    ButtonQuit->onClickMethod = OnQuitButtonClicked;

    // These captions are set once. Those for signing in and quitting depend on the state of the
    // game, and are set on each showing.
    const LangData& texts = LangResources::Data();
    Child<Text>("Title").SetText(texts.Button_Menu);
    SetCaption(*ButtonSound, texts.Menu_Sound);
    SetCaption(*ButtonMusic, texts.Menu_Music);
    SetCaption(*ButtonHelp, texts.Menu_Help);
    SetCaption(*ButtonFeedback, texts.Menu_Feedback);
}

void GameMenuPanelScript::RefreshGUIPositioning() {
    // A slide under way is bound for the old edge of the screen.
    CompleteTweens(Self());
    const Rect view = GameControllerScript::GetCamera().View();
    // The panel's resting place is the middle of the view's right edge. It keeps its own width and
    // takes the view's full height.
    Self().SetPosition({view.max.x, view.Centre().y});
    Self().SetSize({Self().Size().x, view.Size().y});
    // Wide enough to cover the view wherever the slide has got to.
    Overlay->Self().SetSize(view.Size() * 4);
}

void GameMenuPanelScript::TogglePanel(bool show, bool animate) {
    // This also finishes a slide out under way, whose completion would otherwise hide a panel that
    // has just been reopened.
    RefreshGUIPositioning();
    CompleteTweens(Overlay->Self());
    // The flag changes before the slide begins, so IsShown is already false while the panel is
    // still sliding out.
    const bool wasShown = std::exchange(_shown, show);
    if (show) RefreshButtons();

    if (!animate) {
        Self().SetActive(show);
        // A slide out leaves the overlay at alpha 0, so a panel shown without animation needs this
        // put back.
        Overlay->color.a = kOverlayAlpha;
    } else if (show) {
        SlideIn();
    } else if (wasShown) {
        // Hiding a panel that is already hidden plays no sound and starts no slide.
        SlideOut();
    }
    // Runs on showing and hiding alike, but only in a level whose play interface exists.
    if (IsInLevel() && PlayUIScript::Inst) PlayUIScript::Inst->MoveTopPanelButtonsToPosition();
}

void GameMenuPanelScript::SlideIn() {
    AudioManager::PlayEffect(Sounds_UI_PopupShow, kShowVolume);
    // Read before the panel is moved outside. With the edge at 8 and a width of 5, the slide runs
    // from 13.5 back to 8.
    const float edge = Self().Position().x;
    Self().SetActive(true);
    Self().SetX(edge + Self().Size().x + kMarginOutside);
    Animate().MoveX(edge, kSlideSeconds);
    Overlay->color.a = 0;
    Animate(Overlay).Fade(kOverlayAlpha, kOverlaySeconds);
}

void GameMenuPanelScript::SlideOut() {
    AudioManager::PlayEffect(Sounds_UI_PopupHide, kHideVolume);
    // The panel stays active until the slide is over, or it would vanish at once instead of
    // sliding.
    Animate().MoveX(Self().Position().x + Self().Size().x, kSlideSeconds).OnComplete([this] {
        Self().SetActive(false);
    });
    Animate(Overlay).Fade(0, kOverlaySeconds);
}

void GameMenuPanelScript::RefreshButtons() {
    RefreshFbLoginButton();
    SetCaption(*ButtonQuit,
               IsInLevel() ? LangResources::Data().Menu_QuitLevel : LangResources::Data().Menu_ExitGame);
    RefreshSoundButtons();
}

void GameMenuPanelScript::RefreshFbLoginButton() {
    const bool signedIn = FacebookManager::Inst->IsLoggedIn();
    SetCaption(*ButtonFacebookConnect,
               signedIn ? LangResources::Data().Menu_FBLogout : LangResources::Data().Menu_FBLogin);
    SetPicture(*ButtonFacebookConnect,
               signedIn ? Sprite::Named("ui/icon_sign_out") : Sprite::Named("ui/icon_sign_in"));
}

void GameMenuPanelScript::RefreshSoundButtons() {
    const AudioManager& audio = *AudioManager::Inst;
    SetPicture(*ButtonMusic, audio.IsMusicEnabled() ? Sprite::Named("ui/icon_music_on")
                                                    : Sprite::Named("ui/icon_music_off"));
    SetPicture(*ButtonSound, audio.IsSoundEffectsEnabled() ? Sprite::Named("ui/icon_sound_on")
                                                           : Sprite::Named("ui/icon_sound_off"));
}

void GameMenuPanelScript::OnFBLoginButtonClicked() {
    FacebookManager& network = *FacebookManager::Inst;
    // Signing out ends here, so only clicks made to sign in are logged.
    if (network.IsLoggedIn()) return network.FBLogout();
    network.FBLogin();
    EventLogger::Inst->LogFBConnectButtonClicked(!network.IsConnectedWithFB(), "MapFBButton");
}

void GameMenuPanelScript::OnSoundEffectsButtonClicked() {
    AudioManager::Inst->ToggleSoundEffects(!AudioManager::Inst->IsSoundEffectsEnabled(),
                                           /*saveSettings=*/true);
    // Redrawn after the toggle, because the icons are read back from the audio manager.
    RefreshSoundButtons();
}

void GameMenuPanelScript::OnMusicToggleButtonClicked() {
    AudioManager::Inst->ToggleMusic(!AudioManager::Inst->IsMusicEnabled(), /*saveSettings=*/true);
    RefreshSoundButtons();
}

void GameMenuPanelScript::OnQuitButtonClicked() {
    if (!IsInLevel()) return GameControllerScript::Inst->ShowExitGameWindow();
    // A click during the pausing animation is dropped and not kept for later.
    if (!PlayScript::Inst->PausingAnimPlaying) PlayUIScript::Inst->OnEndLevelButtonClicked();
}

}  // namespace VEY::Brackwell
