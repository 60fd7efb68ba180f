#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace VEY::Brackwell {

class TopFriendsItemBehavior;

/// The best scores of the player and their friends at the current location, beside a level's window. Its
/// template is "ui/TopFriendsSidebar". It switches itself off unless the player is signed in.
class TopFriendsSidebarScript : public Component {
public:
    static std::vector<Ref<TopFriendsSidebarScript>> AllShown();

    void Init();
    void HideAllFriendsItems();
    void OnLocationInfoDataLoaded(int locationId);
    /// The request for the scores has failed: the wait is over, with nothing to show.
    void OnLocationInfoDataUnavailable(int locationId);
    void OnUserPictureLoaded(std::int64_t userId, const Sprite& sprite);

    int LocationId = 0;
    std::vector<Ref<TopFriendsItemBehavior>> TopFriendsItems;

private:
    void Configure(const Properties& properties) override;
    void OnStart() override;
    void ShowNote(const std::string& text);

    Ref<Object> loadingCircle_;
    /// For scores that have been asked for: neither they nor word of a failure has come.
    bool waiting_ = false;
    /// Rows fade in only when the player has had to wait for them.
    bool wasAlreadyLoaded_ = true;
};

}  // namespace VEY::Brackwell
