#include "ui/windows/social/TopFriendsItemBehavior.h"

#include "progress/online/FacebookManager.h"
#include "records/ServerRecords.h"
#include "ui/widgets/NumberText.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(TopFriendsItemBehavior);

namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void TopFriendsItemBehavior::Configure(const Properties&) {
    Highlight = Child("Highlight");
    PortraitImage = Child<Image>("PortraitImage");
    NameText = Child<Text>("NameText");
    ScoreText = Child<Text>("ScoreText");
}

void TopFriendsItemBehavior::Init(const LocationFriendData& locationFriendData, bool isLocalPlayer,
                                  bool animate, float animDelay) {
    FacebookManager& social = *FacebookManager::Inst;
    UserId = locationFriendData.UserId;
    const bool ownNameKnown = isLocalPlayer && !social.FirstName.empty();
    NameText->SetText(ownNameKnown ? social.FirstName : std::string(locationFriendData.FirstName));
    ScoreText->SetText(WithThousands(locationFriendData.Score));
    Highlight->SetActive(isLocalPlayer);
    UpdateUserImage(social.GetUserPicture(UserId));

    Show(true);
    if (!animate) return;
    Self().Require<CanvasGroup>().alpha = 0;
    fade_ = Animate().Fade(1, kFadeSeconds).Delayed(animDelay);
}

void TopFriendsItemBehavior::Show(bool show) {
    fade_.Kill();
    Self().Require<CanvasGroup>().alpha = 1;
    Self().SetActive(show);
}

}  // namespace VEY::Brackwell
