/*
 * Reads an episode file line by line into an EpisodeSource, then completes its levels. The first
 * line names the episode, a "level" line opens a level, and the lines after it go through
 * ReadLevelLine to the level opened last. Finish runs only after the whole file is read, because
 * it needs all the cards of a level to stack them, number them and work out overlaps and "all"
 * goals.
 */
#include "compiler/EpisodeReader.h"

#include <algorithm>

#include "compiler/CardOptions.h"
#include "compiler/LevelChecks.h"
#include "compiler/Shapes.h"

namespace VEY::Brackwell::Compiler {
namespace {

// Combos take two numbers: "Combos 3 length 5" gives a Count of 3 and a Value of 5. For other
// goals "all" leaves a marker that Finish replaces.
LoadedObjectiveData2 ReadGoal(SourceLine& line) {
    LoadedObjectiveData2 goal{.Type = ParseName<ObjectiveType>(line.Word())};
    if (goal.Type == ObjectiveType::Combos) {
        goal.Count = line.Integer(1);
        line.Expect("length");
        goal.Value = line.Integer(1);
    } else {
        goal.Count = line.Take("all") ? kAllThereAre : line.Integer(1);
    }
    return goal;
}

TriggerType ReadTriggerType(SourceLine& line) {
    if (line.Take("combo")) return TriggerType::Combo;
    if (line.Take("at-card")) return TriggerType::CardsLayoutSpecific;
    if (line.Take("every-move")) return TriggerType::CardsEvery;
    if (line.Take("every-card")) return TriggerType::CardsLayoutEvery;
    Refuse("expected combo, at-card, every-move or every-card, not \"{}\"", line.Word());
}

GameEventData ReadEvent(SourceLine& line) {
    // Initializers in braces run from left to right, so the trigger's word is read before its
    // number.
    GameEventData event{.Trigger = EventTriggerData{.Type = ReadTriggerType(line), .Value = line.Integer(1)}};
    if (line.Take("timer")) {
        event.Type = GameEventType::OnCardTimer;
        event.Value = line.Integer(1);
    }
    event.GameReward = ParseReward(line.Word());
    return event;
}

void ReadLevelLine(LevelSource& level, SourceLine& line) {
    if (line.Take("deck")) {
        level.Location.DeckCards = line.Integer(0);
    } else if (line.Take("stars")) {
        const auto score = [&] { return line.Integer<std::int32_t>(0); };
        // The braces also fix the order of these three calls, so the scores are stored as written.
        level.Location.StarScoresList = {score(), score(), score()};
    } else if (line.Take("goal")) {
        level.Entry.Objectives.push_back(ReadGoal(line));
    } else if (line.Take("event")) {
        level.Location.Events.push_back(ReadEvent(line));
    } else {
        // A line with no known first word must be a shape, which may add several cards.
        std::ranges::move(ReadShape(line), std::back_inserter(level.Cards));
    }
}

void Finish(LevelSource& level) {
    // Lower layers come first, and a stable sort keeps cards of one layer in the order they were
    // written.
    std::ranges::stable_sort(level.Cards, {}, &CardSource::Layer);
    for (const CardSource& source : level.Cards) {
        LoadedCardData2& card = level.Location.Cards.emplace_back(source.Card);
        // Ids start at 1 and follow the sorted order. Both card lists of the level therefore
        // agree, and Id - 1 is a card's index in either.
        card.Id = static_cast<std::int16_t>(level.Location.Cards.size());
        Place(card, source.At);
    }
    // Overlaps refer to cards by Id, so they wait until all cards are numbered and placed.
    ComputeOverlaps(level.Location);
    for (LoadedObjectiveData2& goal : level.Entry.Objectives) {
        // In a level with 6 butterflies, "goal Butterflies all" ends up with a Count of 6.
        if (goal.Count == kAllThereAre) goal.Count = static_cast<std::int16_t>(MostToCollect(level, goal));
    }
}

}  // namespace

EpisodeSource ReadEpisode(const std::filesystem::path& file) {
    EpisodeSource episode{.Place = file.string()};
    ForEachLine(file, [&](SourceLine& line) {
        // An Id of 0 means that the heading has not been read. The number read there starts at 1,
        // so this branch runs once.
        if (episode.Id == 0) {
            line.Expect("episode");
            episode.Id = line.Integer<std::uint8_t>(1);
            episode.Name = line.Rest();
        } else if (line.Take("level")) {
            episode.Levels.push_back({.Place = line.Place()});
            episode.Levels.back().Entry.Id = line.Integer(1);
        } else if (episode.Levels.empty()) {
            // The word "level" was just looked for and not found, so this refuses a line that
            // comes before the first level.
            line.Expect("level");
        } else {
            LevelSource& level = episode.Levels.back();
            Within(fmt::format("level {}", level.Entry.Id), [&] {
                ReadLevelLine(level, line);
                line.ExpectEnd();
            });
        }
    });
    if (episode.Levels.empty()) Refuse("{}: the episode has no levels", episode.Place);
    std::ranges::for_each(episode.Levels, Finish);
    return episode;
}

}  // namespace VEY::Brackwell::Compiler
