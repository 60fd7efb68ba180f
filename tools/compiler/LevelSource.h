#pragma once

#include <string>
#include <vector>

#include "compiler/Board.h"
#include "records/MainRecords.h"

namespace VEY::Brackwell::Compiler {

// A card as written, before the cards are stacked and numbered.
struct CardSource {
    std::string Origin;  // For messages, as "card 3 of file:12"
    Pose At;
    int Layer = 0;
    bool IsMirrored = false;
    LoadedCardData2 Card;
};

// Stands for a goal's count until the cards are known.
inline constexpr std::int16_t kAllThereAre = -1;

struct LevelSource {
    std::string Place;
    LoadedMainLocationData2 Entry{.Objectives = List<LoadedObjectiveData2>::Empty()};
    LoadedLocationData2 Location{.DeckCards = -1};
    // Once the level is finished, in the order of Location.Cards.
    std::vector<CardSource> Cards;
};

struct EpisodeSource {
    std::string Place;
    std::int16_t Id = 0;
    std::string Name;
    std::vector<LevelSource> Levels;
};

}  // namespace VEY::Brackwell::Compiler
