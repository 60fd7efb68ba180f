#pragma once

#include "driver/GameState.h"

namespace VEY::Brackwell::Bot {

struct Move {
    enum class Kind { PlayCard, Draw, PlayJoker, EndLevel };

    Kind kind = Kind::EndLevel;
    int cardId = 0;
};

/// What an attentive player would do: take the card that starts the best run among those in sight, draw when
/// there is none, and keep the joker for the end or for a combo that a goal needs. It never looks at the
/// value of a card that is face down.
Move ChooseMove(const GameState::Level& level);

}  // namespace VEY::Brackwell::Bot
