#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace VEY::Brackwell {

struct LocationFriendData;

/// One row of the top-friends sidebar. Its rank is fixed by its template.
class TopFriendsItemBehavior : public Component {
public:
    void Init(const LocationFriendData& locationFriendData, bool isLocalPlayer, bool animate,
              float animDelay);
    void Show(bool show);
    void UpdateUserImage(const Sprite& sprite) { PortraitImage->sprite = sprite; }

    std::int64_t UserId = 0;

private:
    void Configure(const Properties& properties) override;

    Ref<Object> Highlight;
    Ref<Image> PortraitImage;
    Ref<Text> NameText;
    Ref<Text> ScoreText;
    Tween fade_;
};

}  // namespace VEY::Brackwell
