/*
 * Lays the current episode's levels out along the page, with an icon on each playable one and a
 * chest on each one that unlocks a collectible. Stops() pairs the episode's locations with the
 * places of its layout; InitLocationIcons keeps the result in stops_, which IconOf and
 * RefreshChests then read. Icons are pooled by place on the road and reused from page to page,
 * while chests are destroyed and rebuilt. After a change of episode InitLocationIcons has to run
 * before the chests or IconOf can match the new page.
 */
#include "ui/map/MapRoadScript.h"

#include "app/GameControllerScript.h"
#include "play/LevelLoader.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/map/LocationIconScript.h"
#include "ui/map/decorations/JumpingObjectScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

/// The top left corner of a layout, from the middle of the page.
constexpr Vec2 kLayoutOrigin{-7.86f, 6.25f};
constexpr Vec2 kChestOffset{0.5454f, 0.1212f};
constexpr float kPopInSeconds = 0.16f;
constexpr float kPopInStagger = 0.03f;

const GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

// One level beyond the last completed one is open: with 4 completed, level 5 is playable and level
// 6 is not.
bool IsPlayable(int locationId) {
    return locationId <= Controller().LocationsState->LastCompletedLocationId + 1;
}

std::span<const MapLayoutPositionData2> SpotsOf(const MainEpisodeData2& episode) {
    const auto& layouts = Controller().MainData->MapLayouts;
    // Layout ids count from 1, so id 1 is index 0. An id outside the list yields no places, and
    // the road stays empty.
    if (episode.MapLayoutId < 1 || episode.MapLayoutId > layouts.size()) return {};
    return layouts[episode.MapLayoutId - 1].Positions;
}

Vec2 GetLocationMapPosition(const MapLayoutPositionData2& spot) {
    // Layout y grows downwards and page y upwards, hence the minus. A spot at (0, 0) is the origin
    // itself, and one lying cardSpritePPU pixels right and down is at (-6.86, 5.25).
    const Vec2 pixels{static_cast<float>(spot.PositionX), -static_cast<float>(spot.PositionY)};
    return kLayoutOrigin + pixels / LevelLoader::cardSpritePPU;
}

bool GivesCardOfLife(int locationId) {
    const int episodeId = Controller().CurrentEpisode();
    // The last episode has no next one to open, so none of its levels is marked.
    if (episodeId >= GameControllerScript::EpisodesCount()) return false;
    const auto cards = GameControllerScript::GetEpisodeUnlocks(episodeId, /*allowCardOfLife=*/true, false);
    return std::ranges::count(cards, locationId, &Unlock::LocationId) > 0;
}

}  // namespace

REGISTER_COMPONENT(MapRoadScript);

std::vector<MapRoadScript::Stop> MapRoadScript::Stops() {
    const MainEpisodeData2* episode = GameControllerScript::GetMainEpisodeData(Controller().CurrentEpisode());
    if (!episode) return {};

    const auto spots = SpotsOf(*episode);
    if (spots.size() < episode->Locations.size())
        Api::LogWarning("Stops() episode {} has more locations than its map has places.", episode->Id);
    std::vector<Stop> stops;
    // Stopping at the shorter list keeps both indexes in range, whichever of the two is longer.
    for (std::size_t i = 0; i < std::min(spots.size(), episode->Locations.size()); ++i)
        stops.push_back({episode->Locations[i].Id, GetLocationMapPosition(spots[i])});
    return stops;
}

void MapRoadScript::InitLocationIcons(bool popIn) {
    // Hiding an icon also drops a press on it, which must not carry over to its next level.
    for (const Ref<LocationIconScript>& icon : LocationIcons) icon->Self().SetActive(false);

    stops_ = Stops();
    // The loop ends at the first level that is not playable, so it relies on the ids rising along
    // the road.
    for (std::size_t i = 0; i < stops_.size() && IsPlayable(stops_[i].locationId); ++i) {
        LocationIconScript& icon = ReusedIcon(i);
        icon.Self().SetLocalPosition(stops_[i].position);
        icon.Show(stops_[i].locationId, GivesCardOfLife(stops_[i].locationId));
        if (!popIn) continue;
        icon.Collapse();
        // Each icon starts 0.03 seconds after the one before: the first at once, the fifth after
        // 0.12.
        icon.Grow(kPopInSeconds, static_cast<float>(i) * kPopInStagger);
    }
    // Chests come last because AddChest asks IconOf whether the level has a visible icon.
    RefreshChests();
}

// The index may be at most the current size, since one call adds one icon at most. Counting up
// from 0, as InitLocationIcons does, keeps to that.
LocationIconScript& MapRoadScript::ReusedIcon(std::size_t index) {
    if (index == LocationIcons.size())
        LocationIcons.emplace_back(
            Template::Named("map/LocationIcon").Instantiate<LocationIconScript>(page_));
    return *LocationIcons[index];
}

Ref<LocationIconScript> MapRoadScript::IconOf(int locationId) const {
    // There can be more stops than icons, when levels are still closed, or more icons than stops,
    // after a longer page. A spare icon is inactive and does not count.
    for (std::size_t i = 0; i < std::min(stops_.size(), LocationIcons.size()); ++i) {
        if (stops_[i].locationId == locationId && LocationIcons[i]->Self().IsActiveSelf())
            return LocationIcons[i];
    }
    return {};
}

void MapRoadScript::RefreshChests() {
    for (const Ref<Object>& chest : std::exchange(LocationCollectibleChests, {})) chest->Destroy();
    const int episodeId = Controller().CurrentEpisode();
    for (const Unlock& item :
         GameControllerScript::GetEpisodeUnlocks(episodeId, false, /*allowCollections=*/true)) {
        const auto stop = std::ranges::find(stops_, item.LocationId, &Stop::locationId);
        if (stop != stops_.end()) AddChest(*stop, item);
    }
}

void MapRoadScript::AddChest(const Stop& stop, const Unlock& item) {
    Object& chest = Template::Named("map/LocationChest").Instantiate(page_);
    LocationCollectibleChests.emplace_back(chest);
    chest.name = fmt::format("Chest_{}", stop.locationId);
    chest.SetLocalPosition(stop.position + kChestOffset);

    const Ref<LocationIconScript> icon = IconOf(stop.locationId);
    auto& button = chest.Require<ButtonScript>();
    // Without an icon the button is inactive, which keeps the click handler from using an empty
    // reference.
    button.SetButtonActive(static_cast<bool>(icon), false);
    button.onClickMethod = [icon] { icon->OnLocationIconClicked(); };

    const bool earned = ProgressLoader::Inst->IsUnlockCompleted(item);
    const bool episodeUnlocked =
        Controller().LocationsState->LastUnlockedEpisodeId >= Controller().CurrentEpisode();
    // Say level 5 is next in an unlocked episode: an unearned chest there has rays and jumps, one
    // at level 8 has rays but keeps still, and an earned one at level 3 is open with neither.
    chest.Child("Graphics/Rays").SetActive(icon ? !earned : episodeUnlocked);
    chest.Child<JumpingObjectScript>("Graphics").IsActive = icon && !earned;
    chest.Child<SpriteRenderer>("Graphics/Chest").sprite =
        earned ? Sprite::Named("map/chest_open") : Sprite::Named("map/chest_closed");
}

}  // namespace VEY::Brackwell
