#pragma once

#include "records/Record.h"

// What an episode's data file holds: its levels and its ambient sound.
namespace VEY::Brackwell {

// Something that happens to the board: what a feature releases, an event plays or a booster does.
struct GameRewardData {
    GameRewardType Type{};
    std::int16_t Value = 0;
    std::uint8_t Skin = 0;  // Not stored; what UnblockCards opens: 2 locks, 1 roses

    BRACKWELL_KEYS(Type, Value);
};

struct EventTriggerData {
    TriggerType Type{};
    std::int16_t Value = 0;  // The combo length, card count or card interval

    BRACKWELL_KEYS(Type, Value);
};

// A scripted event of a level.
struct GameEventData {
    GameEventType Type{};
    std::int16_t Value = 0;  // Seconds on the count-down of OnCardTimer
    std::optional<EventTriggerData> Trigger;
    std::optional<GameRewardData> GameReward;

    BRACKWELL_KEYS(Type, Value, Trigger, GameReward);
};

// A feature on a card; Type and Skin together select it.
struct LoadedFeatureData2 {
    CardFeatureType Type{};
    std::int16_t Value = 0;
    std::uint8_t Skin = 0;
    std::optional<GameRewardData> Reward;

    BRACKWELL_KEYS(Type, Value, Skin, Reward);
};

// The LoadedCardData2::Type of a joker that lies on the board.
inline constexpr std::uint8_t kJokerCardType = 1;

// A board card.
struct LoadedCardData2 {
    std::int16_t Id = 0;                   // Also the stacking order: higher lies above
    List<List<std::int16_t>> OverlapList;  // For each layout, the cards that this one lies on
    std::int16_t X = 0;                    // Layout pixels, on a board 760 wide
    std::int16_t Y = 0;                    // Downwards, on a board 455 high
    std::int16_t Rotation = 0;             // Degrees, clockwise
    float Shown = 0;                       // The chance of being dealt face up
    bool ShownBool = false;                // Not stored; decided at each deal
    ByteArray SuitsList;                   // Absent allows any suit
    ByteArray RanksList;                   // Absent allows any rank
    std::uint8_t Type = 0;
    List<LoadedFeatureData2> Features;

    BRACKWELL_KEYS(Id, OverlapList, X, Y, Rotation, Shown, SuitsList, RanksList, Type, Features);
};

// A level's board.
struct LoadedLocationData2 {
    std::int16_t LocationId = 0;  // Not stored
    std::int16_t DeckCards = 0;
    List<std::int32_t> StarScoresList;  // A star is earned by a score above its threshold
    List<GameEventData> Events;
    List<LoadedCardData2> Cards;  // In dealing order

    BRACKWELL_KEYS(DeckCards, StarScoresList, Events, Cards);
};

// One layer of an ambient composition. Times are in seconds.
struct SoundSequenceData {
    SoundType Type{};
    String Media;
    float Volume = 0;
    float Panning = 0;
    String StartEvent;
    float StartDelay = 0;
    float Delay = 0;  // The pause before each play; unless above 0, it is drawn from the range below
    float DelayMin = 0;
    float DelayMax = 0;
    bool DelayedStart = false;
    std::int16_t LoopsCount = 0;  // Endless unless above 0
    float EaseInDuration = 0;
    String EaseInFunction;
    String StopEvent;
    float StopDelay = 0;
    float EaseOutDuration = 0;
    String EaseOutFunction;

    BRACKWELL_KEYS(Type, Media, Volume, Panning, StartEvent, StartDelay, Delay, DelayMin, DelayMax,
                   DelayedStart, LoopsCount, EaseInDuration, EaseInFunction, StopEvent, StopDelay,
                   EaseOutDuration, EaseOutFunction);
};

struct SoundCompositionData {
    List<SoundSequenceData> Sequences;

    BRACKWELL_KEYS(Sequences);
};

struct GameOverlayData {
    std::optional<SoundCompositionData> SoundComposition;

    BRACKWELL_KEYS(SoundComposition);
};

struct EpisodeData {
    std::int16_t Id = 0;
    std::optional<GameOverlayData> GameOverlay;
    Map<std::int16_t, LoadedLocationData2> LocationsData;  // By level id

    BRACKWELL_KEYS(Id, GameOverlay, LocationsData);
};

}  // namespace VEY::Brackwell
