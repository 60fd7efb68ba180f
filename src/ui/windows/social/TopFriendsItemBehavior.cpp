/*
 * Fills one row of the ranking with a name, a score, a portrait and the look of either the player
 * or a friend. Configure() reads both looks once, and Init() picks one each time the row is given
 * a new entry. Rows are reused, so Show() first clears away whatever an earlier fade has left. A
 * portrait that arrives later is put in through UpdateUserImage().
 */
#include "ui/windows/social/TopFriendsItemBehavior.h"

#include "progress/online/FacebookManager.h"
#include "records/ServerRecords.h"
#include "ui/widgets/NumberText.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(TopFriendsItemBehavior);

namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void TopFriendsItemBehavior::Configure(const Properties& properties) {
    Highlight = Child("Highlight");
    PortraitFrame = Child<Image>("PortraitFrame");
    PositionText = Child<Text>("PositionText");
    std::string userFrame;
    std::string friendFrame;
    properties.Require("LocalUserFrameSprite", userFrame);
    properties.Require("OtherUserFrameSprite", friendFrame);
    userLook_.frame = Sprite::Named(userFrame);
    friendLook_.frame = Sprite::Named(friendFrame);
    properties.Require("PositionTextColorUser", userLook_.rank);
    properties.Require("PositionTextColorDefault", friendLook_.rank);
    properties.Require("PositionTextShadowColorUser", userLook_.rankOutline);
    properties.Require("PositionTextShadowColorDefault", friendLook_.rankOutline);
    PortraitImage = Child<Image>("PortraitImage");
    NameText = Child<Text>("NameText");
    ScoreText = Child<Text>("ScoreText");
}

void TopFriendsItemBehavior::Init(const LocationFriendData& locationFriendData, bool isLocalPlayer,
                                  bool animate, float animDelay) {
    FacebookManager& social = *FacebookManager::Inst;
    // The sidebar finds the row for a late picture by this id.
    UserId = locationFriendData.UserId;
    // The player's own row prefers the name that Facebook gave; without one it falls back on the
    // name in the record.
    const bool ownNameKnown = isLocalPlayer && !social.FirstName.empty();
    NameText->SetText(ownNameKnown ? social.FirstName : std::string(locationFriendData.FirstName));
    ScoreText->SetText(WithThousands(locationFriendData.Score));
    Highlight->SetActive(isLocalPlayer);
    ShowAs(isLocalPlayer ? userLook_ : friendLook_);
    UpdateUserImage(social.GetUserPicture(UserId));

    // This has to come before the fade is set up, since it stops any running fade and makes the
    // row opaque.
    Show(true);
    if (!animate) return;
    Self().Require<CanvasGroup>().alpha = 0;
    fade_ = Animate().Fade(1, kFadeSeconds).Delayed(animDelay);
}

void TopFriendsItemBehavior::ShowAs(const Look& look) {
    PortraitFrame->sprite = look.frame;
    PositionText->color = look.rank;
    PositionText->outlineColor = look.rankOutline;
}

void TopFriendsItemBehavior::Show(bool show) {
    // Without the kill and the reset, a row hidden halfway through its fade could come back half
    // transparent or go on fading.
    fade_.Kill();
    Self().Require<CanvasGroup>().alpha = 1;
    Self().SetActive(show);
}

}  // namespace VEY::Brackwell
