/*
 * Draws one level on the map and answers presses on it. Show binds the icon to a location and
 * rebuilds its whole look, so the same object can serve one location after another. Collapse and
 * Grow scale the graphics as a whole, while a press moves only the card and glow inside them, so
 * the two effects do not disturb each other. A click either enters the level or, in a locked
 * episode, opens a window about that episode.
 */
#include "ui/map/LocationIconScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/SpriteRendererText.h"
#include "ui/windows/shop/EpisodeLockedWindowScript.h"

namespace VEY::Brackwell {
namespace {

constexpr int kFirstOfThreeDigits = 100;
constexpr Vec2 kThreeDigitsScale{0.8f, 0.8f};

constexpr float kSwishVolume = 0.6f;
constexpr float kGlowAlpha = 0.6f;
constexpr float kGlowSeconds = 0.3f;
constexpr float kPressedSquash = 0.97f;
constexpr float kPressedLift = 0.16f;
constexpr float kLiftSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;

Sprite Face(bool green, bool completed) {
    if (green) return completed ? Sprite::Named("map/level_green") : Sprite::Named("map/level_green_flat");
    return completed ? Sprite::Named("map/level_blue") : Sprite::Named("map/level_blue_flat");
}

}  // namespace

REGISTER_COMPONENT(LocationIconScript);

void LocationIconScript::Configure(const Properties&) {
    graphics_ = Child("Graphics");
    card_ = graphics_->Child<SpriteRenderer>("Card");
    glow_ = graphics_->Child<Image>("Glow");
    number_ = card_->Child<SpriteRendererText>("SpriteNumber");
    for (std::size_t i = 0; i < kStars; ++i)
        starFills_[i] = graphics_->Child(fmt::format("Star{}/Fill", i + 1));
}

void LocationIconScript::OnCreate() {
    auto& button = Self().Require<ButtonScript>();
    button.onClickMethod = [this] { OnLocationIconClicked(); };
    button.onPressedMethod = [this] { OnLocationIconMouseover(); };
    button.onPressCancelled = [this] { OnLocationIconMouseoverEnded(); };
}

void LocationIconScript::Show(int locationId, bool givesCardOfLife) {
    locationId_ = locationId;
    Self().name = fmt::format("Location_{}", locationId);
    Self().SetActive(true);
    // Clears what an earlier use left behind: a Grow still waiting, a collapsed scale, a pressed
    // card. Since this restores full size, Collapse has to come after Show.
    KillTweens(*graphics_);
    graphics_->scale = {1, 1};
    OnLocationIconMouseoverEnded();

    number_->SetText(std::to_string(locationId));
    // 99 is drawn at full size and 100 at 0.8. The scale is set in both cases because the icon may
    // have held a longer number before.
    number_->Self().scale = locationId >= kFirstOfThreeDigits ? kThreeDigitsScale : Vec2{1, 1};

    const LocationProgress& progress = ProgressLoader::Inst->GetLocationProgress(locationId);
    card_->sprite = Face(givesCardOfLife, progress.IsCompleted);
    // With 12 as the last completed location, 13 and later ones get the beacon. LocationsState
    // must be present by now.
    graphics_->Child("Beacon").SetActive(locationId >
                                         GameControllerScript::Inst->LocationsState->LastCompletedLocationId);
    for (std::size_t i = 0; i < kStars; ++i) starFills_[i]->SetActive(i < progress.StarsCount);
}

void LocationIconScript::Collapse() {
    // A Grow still pending would otherwise bring the icon back after it was collapsed.
    KillTweens(*graphics_);
    graphics_->scale = {};
}

void LocationIconScript::Grow(float seconds, float delay) {
    Animate(graphics_).Scale(1, seconds).Delayed(delay);
}

void LocationIconScript::OnLocationIconMouseover() {
    if (!GameControllerScript::IsMobile) AudioManager::PlayEffect(Sounds_Book_Swish, kSwishVolume);
    glow_->color.a = 0;
    Animate(glow_).Fade(kGlowAlpha, kGlowSeconds).Eased(Ease::OutCubic);
    // Jumps to the end of the previous movement, so the card starts from a settled pose even when
    // presses follow quickly.
    CompleteTweens(card_->Self());
    Animate(card_).ScaleY(kPressedSquash, kSettleSeconds).Eased(Ease::OutBack);
    Animate(card_).LocalMoveY(kPressedLift, kLiftSeconds).Eased(Ease::OutBack);
}

void LocationIconScript::OnLocationIconMouseoverEnded() {
    // Killed rather than completed, so the glow fades from whatever strength it had reached.
    KillTweens(glow_->Self());
    Animate(glow_).Fade(0, kGlowSeconds).Eased(Ease::OutCubic);
    CompleteTweens(card_->Self());
    Animate(card_).ScaleY(1, kSettleSeconds).Eased(Ease::OutBack);
    Animate(card_).LocalMoveY(0, kSettleSeconds).Eased(Ease::OutBack);
}

void LocationIconScript::OnLocationIconClicked() {
    OnLocationIconMouseoverEnded();
    const GameControllerScript& game = *GameControllerScript::Inst;
    // With episode 3 as the last unlocked, a click in episode 3 enters the level and one in
    // episode 4 opens the window.
    if (game.LocationsState->LastUnlockedEpisodeId >= game.CurrentEpisode())
        return MapScript::EnterLocation(locationId_, OpenWindowMethod::OpenNow);

    // The player stays where they were: the window shows the ways into the episode, this level among them.
    Api::Log("OnLocationIconClicked() Episode is not unlocked yet");
    auto& window = GUIControllerScript::Inst->CreateWindow<EpisodeLockedWindowScript>(
        GUIControllerScript::WindowEpisodeLockedPrefab(), OpenWindowMethod::OpenNow);
    // Set before InitWindow, which fills in the window's content at once. The InitWindow call from
    // the window's own OnStart then finds it initialised and does nothing.
    window.EpisodeId = game.CurrentEpisode();
    window.InitWindow();
}

}  // namespace VEY::Brackwell
