// Won locations, and how episodes are completed and opened.
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/SyncManager.h"
#include "progress/rules/Shorthands.h"
#include "records/SyncRecords.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

// Raise stops the count of wins here, so a win after the 32766th leaves the counter as it is.
constexpr int kMostWinsCounted = 32766;
constexpr int kStarsForCardOfLife = 3;

/// Nothing for an episode that the content lacks.
std::optional<int> LastLocationOf(int episodeId) {
    // The end of an episode is the last entry in the content's list, by position and not by
    // highest id.
    const MainEpisodeData2* episode = GameControllerScript::GetMainEpisodeData(episodeId);
    if (!episode || episode->Locations.empty()) return std::nullopt;
    return episode->Locations.back().Id;
}

}  // namespace

// Creates the record when there is none, which is why the result can be dereferenced unchecked.
// Even a question asked through this overload, as in IsEpisodeCompleted, can therefore add a blank
// record.
LocationProgress& ProgressLoader::GetLocationProgress(int locationId) {
    return *GetLocationProgress(locationId, true);
}

LocationProgress* ProgressLoader::GetLocationProgress(int locationId, bool allowCreate) {
    // Records are keyed by a 16-bit id, so location ids must fit in one.
    const auto id = static_cast<std::int16_t>(locationId);
    LocationProgress* progress = Locations().LocationsProgress.Find(id);
    if (progress || !allowCreate) return progress;
    // Apart from its id, a new record keeps the defaults of its type: nothing is won yet.
    return &(Locations().LocationsProgress[id] = {.LocationId = id});
}

// Records a win first and looks at episodes afterwards, because CheckUnlockingEpisode reads the
// completion that is set here. Stars must fit in 8 bits.
void ProgressLoader::AddEventLocationCompleted(int locationId, int score, int stars, bool save) {
    Api::LogDebug("AddEventLocationCompleted() locationId: {}", locationId);
    LocationProgress& progress = GetLocationProgress(locationId);
    LocationProgressSync& counters = SyncManager::Inst->GetLocationProgressSync(locationId);
    // Has to run before IsCompleted is set below, or the first win would never get its date. Later
    // wins keep that date and raise only the count.
    if (!progress.IsCompleted) counters.FirstCompletionDate = Api::UtcNow();
    Raise(counters.CompletionsCount, 1, kMostWinsCounted);

    // Score and stars are kept apart, each at its best. A win with 500 points and 3 stars followed
    // by one with 700 and 1 star leaves 700 and 3.
    progress.Score = std::max(progress.Score, score);
    progress.StarsCount = std::max(progress.StarsCount, static_cast<std::uint8_t>(stars));
    progress.IsCompleted = true;
    // Replaying location 5 after winning 20 leaves 20. DrawLanternReward picks its boosts by this
    // value, so it must not fall.
    Locations().LastCompletedLocationId =
        std::max(Locations().LastCompletedLocationId, static_cast<std::int16_t>(locationId));
    // The start's life comes back whatever the count: rewards may have lifted it above the ceiling.
    Raise(User().Lives);

    const MainEpisodeData2* episode = GameControllerScript::GetLocationEpisode(locationId);
    if (episode) {
        const std::optional<int> lastLocation = LastLocationOf(episode->Id);
        // An empty optional equals no number, so an episode without locations has no last one.
        const bool isLastInEpisode = lastLocation == locationId;
        Api::LogDebug("AddEventLocationCompleted() isLastInEpisode: {}, episodeData.locations.Last().id: {}",
                      Api::Flag(isLastInEpisode), lastLocation.value_or(0));
        // No save is allowed inside, since this method writes the locations itself at its end when
        // asked to.
        if (isLastInEpisode) CheckUnlockingEpisode(episode->Id + 1, false);
    }
    if (save) SaveLocationsState();
}

// True means that the episode's last location has been reached but is not yet on record as won.
// Call it before AddEventLocationCompleted, which sets that record: with a last location of 20, a
// win at 19 gives false, the first win at 20 gives true, and a replay of 20 gives false.
bool ProgressLoader::CheckAndCompleteEpisode(int locationId, int episodeId) {
    const std::optional<int> lastLocation = LastLocationOf(episodeId);
    if (!lastLocation || locationId < *lastLocation) return false;
    AddEventEpisodeCompleted(episodeId, false);
    return !IsEpisodeCompleted(episodeId);
}

void ProgressLoader::AddEventEpisodeCompleted(int episodeId, bool save) {
    // Finishing an episode older than the newest open one must not touch the wait for the next.
    if (episodeId >= Locations().LastUnlockedEpisodeId) LimitUnlockWait();
    Api::LogDebug("Episode completed UnlockEpisodeDate = {}", ToString(Locations().UnlockEpisodeDate));
    if (save) SaveLocationsState();
}

bool ProgressLoader::IsEpisodeCompleted(int episodeId) {
    // Episode 1 has nothing before it, so asking about episode 0 has to succeed for it to open.
    if (episodeId <= 0) return true;
    const std::optional<int> lastLocation = LastLocationOf(episodeId);
    return lastLocation && GetLocationProgress(*lastLocation).IsCompleted;
}

// Returns true only when this very call opened the episode. The new state is then in memory alone,
// and the caller saves it; allowSave covers just the write of a shortened wait.
bool ProgressLoader::CheckUnlockingEpisode(int episodeId, bool allowSave) {
    if (episodeId > GameControllerScript::EpisodesCount()) {
        Api::LogDebug("CheckUnlockingEpisode() episodeId: {} does not exist.", episodeId);
        return false;
    }
    if (!IsEpisodeCompleted(episodeId - 1)) {
        Api::LogDebug("CheckUnlockingEpisode() cant unlock episode because previous is not completed.");
        return false;
    }
    if (Locations().LastUnlockedEpisodeId >= episodeId) {
        Api::LogDebug(
            "CheckUnlockingEpisode() cant unlock, its already unlocked episode {} because "
            "LastUnlockedEpisodeId is: {}",
            episodeId, Locations().LastUnlockedEpisodeId);
        return false;
    }

    // A card of life skips the date altogether, but not the checks above: the previous episode
    // must still be completed.
    const bool hasCard = HasCardOfLife(episodeId);
    if (!hasCard) {
        const DateTime now = Api::UtcNow();
        const std::chrono::duration<double> timeToUnlock = Locations().UnlockEpisodeDate - now;
        Api::LogDebug(
            "CheckUnlockingEpisode() UnlockEpisodeDate: {}, DateTime.UtcNow: {},  timeToUnlock.Seconds {}",
            ToString(Locations().UnlockEpisodeDate), ToString(now), timeToUnlock.count());
        // A date equal to the present still counts as waiting. One that lies too far ahead, for
        // instance after the clock was set back, is shortened here, and is written only if it
        // changed.
        if (Locations().UnlockEpisodeDate >= now) {
            if (LimitUnlockWait() && allowSave) SaveLocationsState();
            return false;
        }
    }
    Api::Log("CheckUnlockingEpisode() Unlocking episode {}, reason: {}.", episodeId,
             hasCard ? "card of life is collected" : "time to unlock has passed");
    OpenEpisode(episodeId);
    return true;
}

bool ProgressLoader::HasCardOfLife(int episodeId) {
    const int locationId = GameControllerScript::GetCardOfLifeLocation(episodeId);
    if (locationId == 0) {
        Api::LogWarning("CheckUnlockingEpisode() there is no card of life to unlock episode {}?", episodeId);
        return false;
    }
    // Looks without creating, so that a check leaves no blank record for a location never played.
    const LocationProgress* progress = GetLocationProgress(locationId, false);
    return progress && progress->StarsCount >= kStarsForCardOfLife;
}

// Caps the wait at EPISODE_UNLOCK_HOURS from now and tells whether the date moved. It can only
// bring the date nearer: a date within the cap stands, so calling this again never prolongs a wait
// that is running.
bool ProgressLoader::LimitUnlockWait() {
    const DateTime latest = Api::UtcNow() + std::chrono::hours(EPISODE_UNLOCK_HOURS);
    if (Locations().UnlockEpisodeDate <= latest) return false;
    Locations().UnlockEpisodeDate = latest;
    return true;
}

// Assigns the id outright, so callers must first make sure that it is above LastUnlockedEpisodeId,
// as CheckUnlockingEpisode and AddCardOfLife do. The id must fit in 8 bits. Nothing is saved here.
void ProgressLoader::OpenEpisode(int episodeId) {
    Locations().LastUnlockedEpisodeId = static_cast<std::uint8_t>(episodeId);
    Locations().UnlockEpisodeDate = kNoWaitAfterUnlock;
    Controller().JustUnlockedEpisodeId = episodeId;
}

}  // namespace VEY::Brackwell
