/*
 * Places the portraits on the current episode's road: the player's above their next level, and at
 * most one friend's above each other stop. Positions come from MapRoadScript::Stops() and pictures
 * from FacebookManager. The player's marker is created once and afterwards moved or hidden, and
 * right after its creation it may walk in through a routine that ends in Arrive; the friends'
 * markers are destroyed and rebuilt on every refresh. MarkerMemory carries the last level from one
 * scene to the next. The road's icons have to be set up before RefreshUserMapPosition, because the
 * walk looks up the icon of its target.
 */
#include "ui/map/MapMarkersScript.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/LocationIconScript.h"
#include "ui/map/MapRoadScript.h"
#include "ui/map/MapScript.h"

namespace VEY::Brackwell {
namespace {

using Stop = MapRoadScript::Stop;

// Both are added to a stop's position, so a marker stands higher above a completed level (0.32)
// than above an unplayed one (0.192).
constexpr Vec2 kAboveCompleted{0, 0.32f};
constexpr Vec2 kAboveUnplayed{0, 0.192f};
/// To an episode's first level the marker comes in from the left.
constexpr Vec2 kWalkInOffset{-1, 0};

constexpr float kPauseBeforeWalk = 0.25f;
constexpr float kIconGrowSeconds = 0.2f;
constexpr float kWalkDelay = 0.1f;
constexpr float kWalkSeconds = 0.8f;
constexpr float kNewLevelVolume = 0.7f;
constexpr float kWalkVolume = 0.4f;

/// Outlives the scene, so that the next map knows whether the marker has a way to go.
struct MarkerMemory : Service {
    int LastUserOnMapLocationId = 0;
};

GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

// With 4 as the last completed level this is 5, and with 0 it is 1. When no stop of the page has
// this id, the player's marker is hidden.
int NextLocation() {
    return Controller().LocationsState->LastCompletedLocationId + 1;
}

void SetPicture(const Object& marker, Sprite picture) {
    marker.Child<Image>("Graphics/Picture").sprite = std::move(picture);
}

/// Null until it has been downloaded, which asking starts.
Sprite PictureOf(std::int64_t userId) {
    // The default picture counts as none, so that each caller picks its own substitute: the player
    // gets a named portrait, while a friend is passed over.
    const Sprite picture = FacebookManager::Inst->GetUserPicture(userId);
    return picture == FacebookManager::Inst->UserPictureDefault ? Sprite() : picture;
}

/// That of the first friend there who has one.
Sprite FriendPictureAt(int locationId) {
    for (const auto& [id, companion] : FacebookManager::Inst->Friends) {
        if (companion.LastCompletedLocationId != locationId) continue;
        if (Sprite picture = PictureOf(companion.Id)) return picture;
    }
    return {};
}

}  // namespace

REGISTER_COMPONENT(MapMarkersScript);

void MapMarkersScript::Configure(const Properties&) {
    page_ = Child("Map");
    road_ = Self().Require<MapRoadScript>();
}

void MapMarkersScript::RefreshUserMapPosition() {
    const std::vector<Stop> stops = MapRoadScript::Stops();
    const auto next = std::ranges::find(stops, NextLocation(), &Stop::locationId);
    // On a page without the next level the marker is hidden, not destroyed. Returning before the
    // exchanges below keeps the remembered level and JustCompletedNewLevel for the page that does
    // have it.
    if (userOnMap) userOnMap->SetActive(next != stops.end());
    if (next == stops.end()) return;

    const int previous = std::exchange(World::Use<MarkerMemory>().LastUserOnMapLocationId, next->locationId);
    // Only a marker that does not exist yet can walk. With 4 remembered and 5 next it walks; with
    // 5 remembered, or on a later refresh in the same scene, it is put in place at once.
    const bool walks = !userOnMap && previous != next->locationId;
    if (!userOnMap) userOnMap = Template::Named("map/UserOnMap").Instantiate(page_);
    RefreshUserPicture();

    // Read and cleared in one step, even when the marker does not walk, so one win starts the next
    // level at most once.
    const bool justWon = std::exchange(Controller().JustCompletedNewLevel, false);
    Api::Log("RefreshUserMapPosition() done");
    const Vec2 target = next->position + kAboveUnplayed;
    if (!walks) return userOnMap->SetLocalPosition(target);

    // The first stop has no predecessor to walk from, and std::prev must not be applied to
    // begin().
    userOnMap->SetLocalPosition(next == stops.begin() ? target + kWalkInOffset
                                                      : std::prev(next)->position + kAboveCompleted);
    // A new episode is to be looked at first.
    const bool autoStartNext = justWon && Controller().JustUnlockedEpisodeId != Controller().CurrentEpisode();
    Run(AnimateToNextLevelCourutine(next->locationId, autoStartNext, target));
}

Routine MapMarkersScript::AnimateToNextLevelCourutine(int locationId, bool autoStartNext,
                                                      Vec2 targetPosition) {
    // The routine outlasts page turns, so it notes its episode here and compares after its waits;
    // on another page it must not go on with sounds and icons.
    const int episodeId = Controller().CurrentEpisode();
    const auto pageTurned = [episodeId] { return Controller().CurrentEpisode() != episodeId; };
    const Ref<LocationIconScript> icon = road_->IconOf(locationId);
    if (icon) icon->Collapse();

    // After the pause it also waits for every window to close, so that the icon and the marker do
    // not move behind one.
    co_await Seconds(kPauseBeforeWalk);
    while (GUIControllerScript::Inst->IsAnyWindowOpen()) co_await NextFrame();
    if (pageTurned()) co_return;

    AudioManager::PlayEffect(Sounds_Book_NewLevel, kNewLevelVolume);
    if (icon) icon->Grow(kIconGrowSeconds);
    co_await Seconds(kIconGrowSeconds);
    if (pageTurned()) co_return;

    AudioManager::PlayEffect(Sounds_Book_LevelMove, kWalkVolume);
    const Tween walk = Animate(userOnMap).LocalMove(targetPosition, kWalkSeconds).Delayed(kWalkDelay);
    // The move begins 0.1 seconds after its sound and takes 0.8, so the arrival follows about 0.9
    // seconds after the sound.
    co_await walk.Finished();
    // Starting the level would change the episode behind the back of whichever page is open by now.
    Arrive(autoStartNext && !pageTurned());
}

void MapMarkersScript::Arrive(bool autoStartNext) const {
    GUIControllerScript& gui = *GUIControllerScript::Inst;
    constexpr auto kQueued = OpenWindowMethod::OpenAfterLastWindowCloses;
    // Help is queued before the level window, so a new player who gets both is offered the help
    // first.
    if (NextLocation() <= 1 && !Controller().WasHelpShown(SettingsIds::HelpHowToPlay))
        gui.ShowHelpWindow(SettingsIds::HelpHowToPlay, kQueued, /*isAutoShown=*/true);

    if (autoStartNext && page_->IsActive() && !gui.GetWindow("WindowLevelStarting"))
        MapScript::EnterLocation(NextLocation(), kQueued);
}

void MapMarkersScript::RefreshUserPicture() {
    if (!userOnMap) return;
    const Sprite own = PictureOf(Controller().UserState->FBUserId);
    SetPicture(*userOnMap, own ? own : Sprite::Named("portraits/hedgehog"));
}

void MapMarkersScript::RefreshFriendsOnMap() {
    // Taking the list out first leaves usersOnMap empty and ready for the new markers.
    for (const Ref<Object>& marker : std::exchange(usersOnMap, {})) marker->Destroy();
    for (const Stop& stop : MapRoadScript::Stops()) {
        // This stop belongs to the player's own marker.
        if (stop.locationId == NextLocation()) continue;
        const Sprite picture = FriendPictureAt(stop.locationId);
        if (!picture) continue;

        // No progress record is treated like an unfinished level, which gives the lower offset.
        const LocationProgress* progress = ProgressLoader::Inst->GetLocationProgress(stop.locationId, false);
        Object& marker = Template::Named("map/FriendOnMap").Instantiate(page_);
        marker.SetLocalPosition(stop.position +
                                (progress && progress->IsCompleted ? kAboveCompleted : kAboveUnplayed));
        SetPicture(marker, picture);
        usersOnMap.emplace_back(marker);
    }
}

}  // namespace VEY::Brackwell
