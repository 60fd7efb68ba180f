#pragma once

#include "records/LevelRecords.h"
#include "records/Record.h"

// The game's structure, as "Main.bytes" holds it.
namespace VEY::Brackwell {

// What a three-star win of a level grants.
struct Unlock {
    std::int16_t LocationId = 0;
    std::uint8_t RewardId = 0;  // The episode of a Card of Life, or else the collection
    std::uint8_t ItemId = 0;    // 0 is a Card of Life; a collection's items count from 1

    BRACKWELL_KEYS(LocationId, RewardId, ItemId);
};

// A goal of a level.
struct LoadedObjectiveData2 {
    ObjectiveType Type{};
    std::int16_t Value = 0;  // For Combos, the length from which plays count
    std::int16_t Count = 0;

    BRACKWELL_KEYS(Type, Value, Count);
};

struct LoadedMainLocationData2 {
    std::int16_t Id = 0;  // Consecutive over the whole game
    List<LoadedObjectiveData2> Objectives;
    List<Unlock> Unlocks;        // Not stored; see MergeUnlocks
    std::int16_t EpisodeId = 0;  // Not stored; see MergeUnlocks

    BRACKWELL_KEYS(Id, Objectives);
};

struct MainEpisodeData2 {
    std::int16_t Id = 0;
    String Name;
    std::uint8_t MapLayoutId = 0;  // Position in MapLayouts, from 1
    List<LoadedMainLocationData2> Locations;
    List<Unlock> Unlocks;  // Not stored; see MergeUnlocks

    BRACKWELL_KEYS(Id, Name, MapLayoutId, Locations);
};

// A level's spot on a map page, in page pixels from the top left.
struct MapLayoutPositionData2 {
    std::int16_t Id = 0;
    std::int16_t PositionX = 0;
    std::int16_t PositionY = 0;

    BRACKWELL_KEYS(Id, PositionX, PositionY);
};

struct MapLayoutData2 {
    std::uint8_t Id = 0;
    List<MapLayoutPositionData2> Positions;

    BRACKWELL_KEYS(Id, Positions);
};

// A booster's definition.
struct LoadedBoostData2 {
    std::uint8_t PositionX = 0;
    std::uint8_t PositionY = 0;
    std::int16_t LocationUnlocked = 0;  // Usable once this level is completed
    std::optional<GameRewardData> Reward;

    BRACKWELL_KEYS(PositionX, PositionY, LocationUnlocked, Reward);
};

struct MainApplicationData2 {
    List<MapLayoutData2> MapLayouts;
    List<LoadedBoostData2> Boosts;
    List<MainEpisodeData2> Episodes;                                 // Entry i is episode i + 1
    Map<std::int16_t, LoadedMainLocationData2> LocationsDictionary;  // Not stored; see MergeUnlocks

    BRACKWELL_KEYS(MapLayouts, Boosts, Episodes);
};

// Fills the members of the main data that are not stored. An unlock of an unknown level is passed over;
// a level id listed twice throws std::invalid_argument.
void MergeUnlocks(MainApplicationData2& main, const List<Unlock>& unlocks);

}  // namespace VEY::Brackwell
