#pragma once

#include <array>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "play/cards/CardValue.h"

namespace VEY::Brackwell {

/// The pictures from which cards are put together.
struct CardSpriteList {
    struct SuitSprites {
        std::array<Sprite, CardValue::kRanks> TopLeftNumber;
        std::array<Sprite, CardValue::kRanks> MiddleImage;
        Sprite TopLeftIcon;
        std::array<Sprite, CardValue::kRanks> BotRightNumber;
    };

    /// With pips and court portraits.
    static const CardSpriteList& Large();
    /// The large set, or the one with a giant rank in the middle for small screens.
    static const CardSpriteList& Current();
    static bool IsCardSpritesForSmallDevices();
    static void UseSpritesForSmallDevices(bool small);

    Sprite CardBackSprite;
    Sprite CardJokerSprite;
    Sprite CardCoverSprite;
    std::vector<Sprite> CardBackgrounds;
    std::vector<Sprite> Frames;
    std::array<SuitSprites, CardValue::kSuits> SuitArray;
};

}  // namespace VEY::Brackwell
