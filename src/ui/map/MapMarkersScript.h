#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class MapRoadScript;

/// The portraits on the road: the player's above their next level, and each friend's above their last.
class MapMarkersScript : public Component {
public:
    /// The marker walks to its level if it stood elsewhere when the map was last seen.
    void RefreshUserMapPosition();
    void RefreshUserPicture();
    void RefreshFriendsOnMap();

private:
    void Configure(const Properties& properties) override;

    Routine AnimateToNextLevelCourutine(int locationId, bool autoStartNext, Vec2 targetPosition);
    void Arrive(bool autoStartNext) const;

    Ref<Object> page_;
    Ref<MapRoadScript> road_;
    Ref<Object> userOnMap;
    std::vector<Ref<Object>> usersOnMap;
};

}  // namespace VEY::Brackwell
