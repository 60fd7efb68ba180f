#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class LocationIconScript;
struct Unlock;

/// The level icons and the chests along the current episode's road.
class MapRoadScript : public Component {
public:
    /// A level's place on the page.
    struct Stop {
        int locationId;
        Vec2 position;
    };

    /// The current episode's, in the order of play. Levels that its layout has no place for are left out.
    static std::vector<Stop> Stops();

    /// Icons are there up to the player's next level, and no further.
    void InitLocationIcons(bool popIn);
    void RefreshChests();
    /// None when that level has no icon on this page.
    Ref<LocationIconScript> IconOf(int locationId) const;

private:
    void Configure(const Properties&) override { page_ = Child("Map"); }

    LocationIconScript& ReusedIcon(std::size_t index);
    void AddChest(const Stop& stop, const Unlock& item);

    Ref<Object> page_;
    /// By place on the road; the spare ones are hidden.
    std::vector<Ref<LocationIconScript>> LocationIcons;
    std::vector<Ref<Object>> LocationCollectibleChests;
    std::vector<Stop> stops_;
};

}  // namespace VEY::Brackwell
