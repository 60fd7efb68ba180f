/*
 * Shows the current episode on the map's book and plays the scene in which a new one opens.
 * Pictures follow one path: RequestPictures asks for them, RefreshBookSprite shows what is there,
 * and the OnLoaded methods fill in late arrivals, with a fade if the place was blank. Locking
 * follows another: RefreshEpisodeUnlock sets the resting look and, for a just-opened episode,
 * starts a routine that waits for a clear view. EndUnlockAnimation brings the animated parts back
 * to rest after both a finished and an interrupted run.
 */
#include "ui/map/EpisodePageScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kFadeInSeconds = 0.25f;
/// A picture that comes sooner than this has not been missed, and needs no fade.
constexpr double kUnnoticedDelay = 0.1;

constexpr float kUnlockVolume = 0.8f;
constexpr float kUnlockSeconds = 3.2f;
constexpr Vec2 kCardEntrance{8, 5};
constexpr float kCardFlightSeconds = 1.8f;
constexpr float kCardTilt = -5;
constexpr int kCardOrder = 2;
constexpr int kFlyingCardOrder = 100;
constexpr float kRaysDelay = 1.7f;
constexpr float kRaysSeconds = 0.8f;
constexpr float kRaysScale = 10;
constexpr float kRaysFadeDelay = kRaysDelay + kRaysSeconds + 0.3f;
constexpr float kRaysFadeSeconds = 0.5f;
constexpr float kColourDelay = 2.2f;
constexpr float kColourSeconds = 0.8f;

int CurrentEpisode() {
    return GameControllerScript::Inst->CurrentEpisode();
}

}  // namespace

REGISTER_COMPONENT(EpisodePageScript);

void EpisodePageScript::Configure(const Properties&) {
    BookPage = Child("Map/BookPage");
    BookPage->SetSize(kPageSize);
    picture_ = BookPage->Require<Image>();
    lockedPicture_ = BookPage->Child<Image>("Locked");
    TopLeftCard = Child("Map/TopLeftCard");
    cardPicture_ = TopLeftCard->Child<Image>("MiddleImage");
    cardRays_ = TopLeftCard->Child<Image>("Rays");
    title_ = Child<Text>("Map/Ribbon/Text");
    cardHome_ = TopLeftCard->LocalPosition();
}

void EpisodePageScript::RequestPictures() {
    _EpisodeBookFadeTween.Complete();
    // An empty result means the picture is still to come; OnBookLoaded clears the flag.
    _bookBGLoading = !GameAssetsScript::Inst->GetEpisodeBookSprite(CurrentEpisode());
    _bookPageLoadStartedTime = Time::Now();
    GameAssetsScript::Inst->GetCardOfLifeSprite(CurrentEpisode());
}

void EpisodePageScript::RefreshBookSprite() {
    const MainEpisodeData2* episode = GameControllerScript::GetMainEpisodeData(CurrentEpisode());
    if (!episode)
        return Api::LogWarning("RefreshBookSprite() episode {} is not in this game.", CurrentEpisode());

    title_->SetText(episode->Name);
    SetPicture(GameAssetsScript::Inst->GetEpisodeBookSprite(episode->Id));
    cardPicture_->sprite = GameAssetsScript::Inst->GetCardOfLifeSprite(episode->Id);
}

void EpisodePageScript::OnBookLoaded(Sprite sprite) {
    _bookBGLoading = false;
    // Checked before SetPicture fills the sprite. On a blank page, a picture after 0.05 s appears
    // at once, while one after 0.4 s fades in.
    if (!picture_->sprite && Time::Now() - _bookPageLoadStartedTime > kUnnoticedDelay)
        _EpisodeBookFadeTween = FadeIn(*BookPage, _EpisodeBookFadeTween);
    SetPicture(std::move(sprite));
}

void EpisodePageScript::OnCardOfLifeLoaded(Sprite sprite) {
    if (!cardPicture_->sprite) _CardOfLifeFadeTween = FadeIn(cardPicture_->Self(), _CardOfLifeFadeTween);
    cardPicture_->sprite = std::move(sprite);
}

void EpisodePageScript::SetPicture(Sprite sprite) {
    lockedPicture_->sprite = sprite;
    picture_->sprite = std::move(sprite);
}

Tween EpisodePageScript::FadeIn(Object& target, const Tween& earlier) {
    // Finishes the earlier fade first, so that two tweens never work on the same alpha.
    earlier.Complete();
    target.Require<CanvasGroup>().alpha = 0;
    return Animate(target).Fade(1, kFadeInSeconds);
}

void EpisodePageScript::RefreshEpisodeUnlock() {
    const GameControllerScript& game = *GameControllerScript::Inst;
    if (!game.LocationsState) return;
    // A repeated refresh must not restart the animation for the same episode. After a change of
    // episode, the old run is stopped and its parts are reset below.
    if (unlocking_.IsRunning() && unlockingEpisodeId_ == CurrentEpisode()) return;
    unlocking_.Stop();
    EndUnlockAnimation();

    const bool unlocked = game.LocationsState->LastUnlockedEpisodeId >= CurrentEpisode();
    const bool justUnlocked = unlocked && game.JustUnlockedEpisodeId == CurrentEpisode();
    // A just-opened episode starts out looking locked, so that the animation has something to
    // reveal. With LastUnlockedEpisodeId and JustUnlockedEpisodeId both 5, episode 5 begins grey
    // and episode 4 shows in colour at once.
    ShowLocked(!unlocked || justUnlocked);
    if (!justUnlocked) return;

    Api::Log("RefreshEpisodeUnlock() JustUnlockedEpisodeId: {}, CurrentEpisode: {}",
             game.JustUnlockedEpisodeId, CurrentEpisode());
    unlockingEpisodeId_ = CurrentEpisode();
    unlocking_ = Run(EpisodeUnlockAnimCourutine());
}

void EpisodePageScript::ShowLocked(bool locked) {
    picture_->enabled = !locked;
    lockedPicture_->enabled = locked;
    TopLeftCard->SetActive(!locked);
}

Routine EpisodePageScript::EpisodeUnlockAnimCourutine() {
    // The marker is placed later in this frame, and must still see that the episode is new.
    co_await NextFrame();
    while (GUIControllerScript::Inst->IsAnyWindowOpen() || !BookPage->IsActive()) co_await NextFrame();

    // Cleared only when the animation really starts. A routine stopped during the wait leaves the
    // id set, so a later refresh for that episode can still play it.
    GameControllerScript::Inst->JustUnlockedEpisodeId = 0;
    isEpisodeUnlockAnimating = true;
    AudioManager::PlayEffect(Sounds_UI_EpizodeNew, kUnlockVolume);
    FlyCardIn();
    // The coloured picture is switched on beneath its grey twin, whose fade then uncovers it.
    picture_->enabled = true;
    Animate(lockedPicture_).Fade(0, kColourSeconds).Delayed(kColourDelay).Eased(Ease::InOutCubic);

    // Long enough for the card, which lands at 1.8 s, and for the grey twin, which is gone at 2.2
    // + 0.8 = 3.0 s. Lengthen this along with them, since EndUnlockAnimation kills any tween still
    // running.
    co_await Seconds(kUnlockSeconds);
    EndUnlockAnimation();
    // Must follow without a wait: EndUnlockAnimation has just made the grey twin opaque again, and
    // this switches it off.
    ShowLocked(false);
}

void EpisodePageScript::FlyCardIn() {
    TopLeftCard->SetActive(true);
    TopLeftCard->Require<Canvas>().order = kFlyingCardOrder;
    TopLeftCard->SetLocalPosition(kCardEntrance);
    TopLeftCard->SetLocalRotation(0);
    Animate(TopLeftCard).RotateTo(kCardTilt, kCardFlightSeconds);
    Animate(TopLeftCard).LocalMoveX(cardHome_.x, kCardFlightSeconds);
    // Height has its own tween so that only it overshoots and settles; x moves without that
    // easing.
    Animate(TopLeftCard).LocalMoveY(cardHome_.y, kCardFlightSeconds).Eased(Ease::OutBack);

    cardRays_->Self().SetActive(true);
    Sequence()
        .Wait(kRaysDelay)
        .Then(Animate(cardRays_).Scale(kRaysScale, kRaysSeconds))
        .Then(Animate(cardRays_).Scale(1, kRaysSeconds).Eased(Ease::InOutQuad));
    // Starts at 1.7 + 0.8 + 0.3 = 2.8 s, which is 0.3 s after the rays reach full size, so they
    // fade while shrinking.
    Animate(cardRays_).Fade(0, kRaysFadeSeconds).Delayed(kRaysFadeDelay).Eased(Ease::OutQuint);
}

void EpisodePageScript::EndUnlockAnimation() {
    isEpisodeUnlockAnimating = false;
    // Tweens are killed before the values are set, or they would carry the parts away again.
    // Whether the card and pictures are visible is left to the ShowLocked call that follows.
    KillTweens(*TopLeftCard);
    TopLeftCard->Require<Canvas>().order = kCardOrder;
    TopLeftCard->SetLocalPosition(cardHome_);
    TopLeftCard->SetLocalRotation(kCardTilt);

    KillTweens(cardRays_->Self());
    cardRays_->Self().SetActive(false);
    cardRays_->Self().scale = {1, 1};
    cardRays_->color.a = 1;

    KillTweens(lockedPicture_->Self());
    lockedPicture_->color.a = 1;
}

}  // namespace VEY::Brackwell
