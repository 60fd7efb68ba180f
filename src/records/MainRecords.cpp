/*
 * Derives the in-memory unlock lists, episode ids and level lookup from the stored episodes and a
 * flat list of unlocks, scanning that list for each episode and level.
 */
#include "records/MainRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace VEY::Brackwell {
namespace {

template <class Predicate>
List<Unlock> UnlocksWhere(const List<Unlock>& unlocks, Predicate wanted) {
    // Starts present, so that a level without unlocks gets an empty list and not an absent one.
    auto found = List<Unlock>::Empty();
    std::ranges::copy_if(unlocks, std::back_inserter(found), wanted, &Unlock::LocationId);
    return found;
}

}  // namespace

void MergeUnlocks(MainApplicationData2& main, const List<Unlock>& unlocks) {
    main.LocationsDictionary.clear();
    for (MainEpisodeData2& episode : main.Episodes) {
        episode.Unlocks = UnlocksWhere(unlocks, [&](std::int16_t id) {
            return std::ranges::count(episode.Locations, id, &LoadedMainLocationData2::Id) > 0;
        });
        for (LoadedMainLocationData2& level : episode.Locations) {
            if (main.LocationsDictionary.contains(level.Id)) {
                throw std::invalid_argument(fmt::format("Level {} is listed twice", level.Id));
            }
            level.EpisodeId = episode.Id;
            level.Unlocks = UnlocksWhere(unlocks, [&](std::int16_t id) { return id == level.Id; });
            // This is a copy, so both derived members must be set before it, and later changes to
            // the episode's own level do not reach it.
            main.LocationsDictionary[level.Id] = level;
        }
    }
}

}  // namespace VEY::Brackwell
