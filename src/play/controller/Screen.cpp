/*
 * Prepares what surrounds the cards when a level opens: the size of the card pictures, background,
 * overlay and ambience, all chosen by display or by current episode. Resetting
 * `AllCardsAreInPosition` keeps the player from moving until the deal sets it again. Once loading
 * is complete, a level that lies beyond the last completed one brings up its help pages, each of
 * them just the first time.
 */
#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "play/PlayScript.h"
#include "play/cards/CardSpriteList.h"
#include "play/hud/PlayUIScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/help/HelpPageData.h"

// What the play controller sets up around the cards: pictures, sound and first-time help.
namespace VEY::Brackwell {
namespace {

constexpr float kNarrowestLargeDisplayInches = 5.6f;
constexpr float kPictureFadeSeconds = 0.25f;

int CurrentEpisode() {
    return GameControllerScript::Inst->CurrentEpisode();
}

/// A picture that fills an empty image fades in from `unseen`.
void ShowPicture(Image& image, const Sprite& picture, Color unseen) {
    // A fade still running would go on changing the colour set below.
    KillTweens(image.Self());
    const bool wasEmpty = !std::exchange(image.sprite, picture);
    // A picture that replaces another is shown at full strength at once; one that fills an empty
    // image starts from `unseen` and fades in; no picture leaves the image at `unseen`.
    image.color = picture && !wasEmpty ? kWhite : unseen;
    if (picture && wasEmpty) image.Animate(image).Tint(kWhite, kPictureFadeSeconds);
}

}  // namespace

void PlayScript::InitPlayScript() {
    PlayTime = 0;
    AllCardsAreInPosition = false;
    ChooseCardSet();
    RefreshGameplayBG();
    RefreshGameplayOverlay();
    StartAmbience();
}

void PlayScript::ChooseCardSet() {
    const float inches = GameControllerScript::Inst->DisplayWidthInches;
    Api::LogDebug("InitPlayScript() DisplayWidthInches: {}", inches);
    // A display of 5.5 inches takes the small set, one of 5.6 the large, unless the debug switch
    // forces the small one.
    CardSpriteList::UseSpritesForSmallDevices(inches < kNarrowestLargeDisplayInches ||
                                              PlayUIScript::Inst->DebugMiniCards);
}

void PlayScript::StartAmbience() {
    // Stopped before the lookup, so an episode without data or without a sound composition is
    // silent instead of keeping the last one's sounds.
    AudioManager::Inst->StopAllSoundCompositions();
    const auto& episodes = GameControllerScript::Inst->EpisodeDataDictionary;
    const auto found = episodes.find(CurrentEpisode());
    if (found == episodes.end()) return Api::LogError("InitPlayScript() episodeData is null!");

    const auto& overlay = found->second.GameOverlay;
    if (overlay && overlay->SoundComposition)
        AudioManager::Inst->StartSoundComposition(*overlay->SoundComposition);
}

void PlayScript::RefreshGameplayBG() {
    ShowPicture(*GameplayBG, GameAssetsScript::Inst->GetGameplayBGSprite(CurrentEpisode()), kBlack);
}

void PlayScript::RefreshGameplayOverlay() {
    const Sprite picture = GameAssetsScript::Inst->GetOverlaySprite(CurrentEpisode());
    auto& image = PlayUIScript::Inst->PanelOverlayGraphics->Require<Image>();
    // The panel is switched off when the episode has no overlay picture.
    PlayUIScript::Inst->PanelOverlay->SetActive(static_cast<bool>(picture));
    ShowPicture(image, picture, kClearWhite);
    if (picture) image.SetNativeSize();
}

void PlayScript::OnLevelLoadFullyCompleted() {
    const GameControllerScript& game = *GameControllerScript::Inst;
    // With level 9 as the last completed, level 10 may show help, but a replay of 9 does not.
    if (game.CurrentLocation() <= game.LocationsState->LastCompletedLocationId) return;
    for (const HelpPageData& page : HelpPageData::GetHelpPagesDatas()) {
        if (page.ShowLocationStartId == game.CurrentLocation()) ShowHelpIfFirstTime(page.Page);
    }
}

void PlayScript::ShowHelpIfFirstTime(SettingsIds helpToShow) {
    if (GameControllerScript::Inst->WasHelpShown(helpToShow)) return;
    GameAssetsScript::Inst->GetHelpSprite(helpToShow);
    GUIControllerScript::Inst->ShowHelpWindow(helpToShow, OpenWindowMethod::OpenAfterLastWindowCloses, true);
    ProgressLoader::Inst->SaveUserState();
}

}  // namespace VEY::Brackwell
