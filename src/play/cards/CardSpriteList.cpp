/*
 * Builds the large and the small card set from sprite names and keeps both in one service, where a
 * flag picks the current one. Changing the flag swaps no picture already on a card; that card
 * shows the new set when it is next drawn.
 */
#include "play/cards/CardSpriteList.h"

#include <fmt/format.h>

#include "engine/core/World.h"

namespace VEY::Brackwell {
namespace {

// Suits index this array and the next, so their order must match `CardSuitEnum`, from Hearts at 0
// to Pikes at 3.
constexpr std::array kSuitNames{"hearts", "diamonds", "clubs", "spades"};
constexpr std::array kInks{"red", "red", "black", "black"};
constexpr int kAce = 0;
constexpr int kJack = 10;

Sprite Ranked(std::string_view folder, std::string_view kind, int rank) {
    return Sprite::Named(fmt::format("cards/{}/{}/{}", folder, kind, rank));
}

Sprite PictureOrPip(int suit, int rank) {
    // Ace, Jack, Queen and King have pictures of their own, while ranks 1 to 9 share their suit's
    // pip: suit 1 gives `cards/large/middle/diamonds/11` for rank 11, but
    // `cards/large/middle/diamonds/pip` for rank 4.
    if (rank == kAce || rank >= kJack) return Ranked("large/middle", kSuitNames[suit], rank);
    return Sprite::Named(fmt::format("cards/large/middle/{}/pip", kSuitNames[suit]));
}

Sprite GiantRank(int suit, int rank) {
    return Ranked("small/middle", kInks[suit], rank);
}

CardSpriteList Gather(std::string_view cornerRanks, Sprite (*middle)(int suit, int rank)) {
    CardSpriteList set;
    set.CardBackSprite = Sprite::Named("cards/back");
    set.CardJokerSprite = Sprite::Named("cards/joker");
    set.CardCoverSprite = Sprite::Named("cards/cover");
    // Both sets get the same number of backgrounds and frames, so the ids a card has stored stay
    // valid when the set changes.
    set.CardBackgrounds = {Sprite::Named("cards/background/0")};
    set.Frames = {Sprite::Named("cards/frame/0"), Sprite::Named("cards/frame/1")};
    for (int suit = 0; suit < CardValue::kSuits; ++suit) {
        CardSpriteList::SuitSprites& sprites = set.SuitArray[suit];
        sprites.TopLeftIcon = Sprite::Named(fmt::format("cards/suit/{}", kSuitNames[suit]));
        for (int rank = 0; rank < CardValue::kRanks; ++rank) {
            sprites.TopLeftNumber[rank] = Ranked(cornerRanks, kInks[suit], rank);
            sprites.MiddleImage[rank] = middle(suit, rank);
            sprites.BotRightNumber[rank] = Ranked("foot", kInks[suit], rank);
        }
    }
    return set;
}

struct CardSets : Service {
    CardSpriteList large = Gather("large/rank", PictureOrPip);
    CardSpriteList small = Gather("small/rank", GiantRank);
    bool useSmall = false;
};

CardSets& Sets() {
    return World::Use<CardSets>();
}

}  // namespace

const CardSpriteList& CardSpriteList::Large() {
    return Sets().large;
}

const CardSpriteList& CardSpriteList::Current() {
    return Sets().useSmall ? Sets().small : Sets().large;
}

bool CardSpriteList::IsCardSpritesForSmallDevices() {
    return Sets().useSmall;
}

void CardSpriteList::UseSpritesForSmallDevices(bool small) {
    Sets().useSmall = small;
}

}  // namespace VEY::Brackwell
