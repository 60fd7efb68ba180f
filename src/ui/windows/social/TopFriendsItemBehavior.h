#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace VEY::Brackwell {

struct LocationFriendData;

/// One row of the top-friends sidebar. Its rank is fixed by its template.
///
/// Template attributes: `LocalUserFrameSprite` and `OtherUserFrameSprite`, the portrait's frame in the
/// player's own row and in a friend's; `PositionTextColorUser`, `PositionTextColorDefault` and the matching
/// `PositionTextShadowColor...`, the rank number's colour and outline in those rows.
class TopFriendsItemBehavior : public Component {
public:
    void Init(const LocationFriendData& locationFriendData, bool isLocalPlayer, bool animate,
              float animDelay);
    void Show(bool show);
    void UpdateUserImage(const Sprite& sprite) { PortraitImage->sprite = sprite; }

    std::int64_t UserId = 0;

private:
    /// What tells the player's own row from a friend's.
    struct Look {
        Sprite frame;
        Color rank;
        Color rankOutline;
    };

    void Configure(const Properties& properties) override;
    void ShowAs(const Look& look);

    Look userLook_;
    Look friendLook_;
    Ref<Object> Highlight;
    Ref<Image> PortraitFrame;
    Ref<Text> PositionText;
    Ref<Image> PortraitImage;
    Ref<Text> NameText;
    Ref<Text> ScoreText;
    Tween fade_;
};

}  // namespace VEY::Brackwell
