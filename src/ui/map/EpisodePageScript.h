#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// The current episode's picture, name and Card of Life, grey while it is locked.
///
/// It sits on the book rather than on the page, so that its routines go on while the page is hidden.
class EpisodePageScript : public Component {
public:
    /// Where the episode's picture is shown; its art is drawn for this size.
    static constexpr Vec2 kPageSize{Px(812), Px(563)};

    /// Starts to fetch the pictures, and leaves the page as it is.
    void RequestPictures();
    bool IsPictureLoading() const { return _bookBGLoading; }
    /// Shows the current episode; a picture that has not arrived yet is left blank.
    void RefreshBookSprite();
    void OnBookLoaded(Sprite sprite);
    void OnCardOfLifeLoaded(Sprite sprite);

    /// Plays the unlock animation if the episode has only just been opened.
    void RefreshEpisodeUnlock();
    bool IsEpisodeUnlockAnimating() const { return isEpisodeUnlockAnimating; }

private:
    void Configure(const Properties& properties) override;

    void SetPicture(Sprite sprite);
    Tween FadeIn(Object& target, const Tween& earlier);
    void ShowLocked(bool locked);
    Routine EpisodeUnlockAnimCourutine();
    void FlyCardIn();
    void EndUnlockAnimation();

    Ref<Object> BookPage;
    Ref<Image> picture_;
    /// A grey twin that lies over the picture, so that it can fade away.
    Ref<Image> lockedPicture_;
    Ref<Object> TopLeftCard;
    Ref<Image> cardPicture_;
    Ref<Image> cardRays_;
    Ref<Text> title_;
    Vec2 cardHome_;

    bool _bookBGLoading = false;
    double _bookPageLoadStartedTime = 0;
    Tween _EpisodeBookFadeTween;
    Tween _CardOfLifeFadeTween;

    RoutineHandle unlocking_;
    int unlockingEpisodeId_ = 0;
    bool isEpisodeUnlockAnimating = false;
};

}  // namespace VEY::Brackwell
