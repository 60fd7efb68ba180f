/*
 * Turns the words written after a card into fields of its CardSource, and names features again for
 * messages and pictures. ApplyOption handles the plain options itself and passes any other word to
 * AddFeature, which finds its row in kFeatureKinds, reads a number within that row's range and
 * appends the feature with its reward. NameOf searches the same table in the other direction.
 * Setting does the splitting at "=" for options, features and rewards alike.
 */
#include "compiler/CardOptions.h"

#include <algorithm>

#include "compiler/SourceLine.h"

namespace VEY::Brackwell::Compiler {
namespace {

// ParseFilter stores positions in these lists, so their order is part of the output: "A" is 0 and
// "K" is 12.
constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuits[] = {"hearts", "diamonds", "clubs", "spades"};
constexpr int kMost = 999;

// A word of the form "name" or "name=value".
struct Setting {
    explicit Setting(std::string_view word) : Name(word.substr(0, word.find('='))) {
        // The name is shorter than the word exactly when there is an "=". So "up" has no value,
        // while "up=" has an empty one.
        if (Name.size() < word.size()) Value = word.substr(Name.size() + 1);
    }

    int IntegerOr(int usual, int least, int most) const {
        return Value ? ParseInteger(*Value, least, most) : usual;
    }

    std::string_view Required() const {
        if (!Value) Refuse("\"{0}\" needs a value, as in {0}=3", Name);
        return *Value;
    }

    // Both views point into the word that was split, so a Setting must not outlive that text.
    std::string_view Name;
    std::optional<std::string_view> Value;
};

struct FeatureKind {
    std::string_view Name;
    CardFeatureType Type;
    std::uint8_t Skin;
    int Least, Most;
    // The number used when the word has none. Where this is empty, the word must bring its own.
    std::optional<int> Usual;
    std::string_view Reward;
};

using enum CardFeatureType;
// Type and Skin together must stay unique to a row, since NameOf returns the first match. Moving
// cards keep their Motion in Skin.
constexpr FeatureKind kFeatureKinds[] = {
    {"locks", Blocked, kLockSkin, 1, 3, 1},
    {"roses", Blocked, kRoseSkin, 1, 3, 1},
    {"key", Unblocker, kLockSkin, 0, 0, 0, "UnblockCards"},
    {"scissors", Unblocker, kRoseSkin, 0, 0, 0, "Scissors"},
    {"leaves", XClick, 0, 0, 0, 0},
    {"butterfly", Butterfly, 0, 0, 7, 7},
    {"firefly", Firefly, 0, 0, 0, 0},
    {"water", Counter, kWaterSkin, -1, 4, -1, "IncreaseCardRank"},
    {"bomb", Counter, kBombSkin, 1, 99, {}, "RemoveCard"},
    {"frog", MovingCountingBlocker, 0, 1, 99, {}},
    {"countdown", CountdownTimed, 0, 1, 99, {}},
    {"magnet", Changeling, 0, 0, 0, 0},
    {"changer", Changer, 0, 0, 0, 0, "IncreaseCardRank"},
    {"slide-down", MovingCard, static_cast<std::uint8_t>(Motion::Down), -kMost, kMost, {}},
    {"slide-right", MovingCard, static_cast<std::uint8_t>(Motion::Right), -kMost, kMost, {}},
    {"swing", MovingCard, static_cast<std::uint8_t>(Motion::Swing), -180, 180, {}},
};

// Mirroring flips sideways slides and swings but leaves downward slides alone: a mirrored
// "slide-right=50" becomes -50 before SlideValue, and a swing stays in degrees.
std::int16_t MotionValue(Motion motion, int written, bool isMirrored) {
    const int value = isMirrored && motion != Motion::Down ? -written : written;
    return motion == Motion::Swing ? static_cast<std::int16_t>(value) : SlideValue(value);
}

void AddFeature(CardSource& card, std::string_view word) {
    const std::size_t colon = word.find(':');
    // "bomb=5:RemoveCard" gives the setting "bomb=5" and the reward "RemoveCard". Without a colon
    // the whole word is the setting.
    const Setting setting(word.substr(0, colon));
    const auto kind = std::ranges::find(kFeatureKinds, setting.Name, &FeatureKind::Name);
    if (kind == std::end(kFeatureKinds)) Refuse("\"{}\" is neither a feature nor an option of a card", word);

    // "locks" yields 1 and "locks=2" yields 2, but a bare "bomb" is refused because its row has no
    // usual number.
    const int value = kind->Usual ? setting.IntegerOr(*kind->Usual, kind->Least, kind->Most)
                                  : ParseInteger(setting.Required(), kind->Least, kind->Most);
    LoadedFeatureData2 feature{
        .Type = kind->Type, .Value = static_cast<std::int16_t>(value), .Skin = kind->Skin};
    if (kind->Type == MovingCard) {
        if (std::ranges::count(card.Card.Features, MovingCard, &LoadedFeatureData2::Type) > 0) {
            Refuse("a card can move in only one way");
        }
        feature.Value = MotionValue(Motion{kind->Skin}, value, card.IsMirrored);
    }
    // A reward after the colon replaces the row's own, and nothing after the colon leaves the
    // feature without one.
    const std::string_view reward = colon == std::string_view::npos ? kind->Reward : word.substr(colon + 1);
    if (!reward.empty()) feature.Reward = ParseReward(reward);
    card.Card.Features.push_back(feature);
}

// Gives the position of each word in the list of names, in the order written: the ranks "A,10,K"
// become 0, 9, 12.
ByteArray ParseFilter(std::string_view list, std::span<const std::string_view> names) {
    ByteArray allowed;
    for (std::string_view word : Split(list, ',')) {
        const auto found = std::ranges::find(names, word);
        if (found == names.end()) Refuse("expected one of {}, not \"{}\"", fmt::join(names, ", "), word);
        allowed.push_back(static_cast<std::uint8_t>(found - names.begin()));
    }
    return allowed;
}

}  // namespace

GameRewardData ParseReward(std::string_view word) {
    const Setting setting(word);
    return {.Type = ParseName<GameRewardType>(setting.Name),
            .Value = static_cast<std::int16_t>(setting.IntegerOr(1, -kMost, kMost))};
}

// Returns an empty view for a feature that no row describes.
std::string_view NameOf(const LoadedFeatureData2& feature) {
    for (const FeatureKind& kind : kFeatureKinds) {
        if (kind.Type == feature.Type && kind.Skin == feature.Skin) return kind.Name;
    }
    return {};
}

void ApplyOption(CardSource& card, std::string_view word) {
    const Setting setting(word);
    if (setting.Name == "turn") {
        // Turns add up on what the card already has, so order matters: "turn=15 upright" ends at
        // 0, "upright turn=15" at 15, or -15 on a mirrored card.
        card.At.Turn += ParseNumber(setting.Required(), -360, 360) * (card.IsMirrored ? -1 : 1);
    } else if (word == "upright") {
        card.At.Turn = 0;
    } else if (setting.Name == "layer") {
        card.Layer = ParseInteger(setting.Required(), -kMost, kMost);
    } else if (setting.Name == "up") {
        card.Card.Shown = setting.Value ? static_cast<float>(ParseNumber(*setting.Value, 0, 1)) : 1;
    } else if (word == "joker") {
        card.Card.Type = kJokerCardType;
    } else if (setting.Name == "ranks") {
        card.Card.RanksList = ParseFilter(setting.Required(), kRanks);
    } else if (setting.Name == "suits") {
        card.Card.SuitsList = ParseFilter(setting.Required(), kSuits);
    } else {
        AddFeature(card, word);
    }
}

}  // namespace VEY::Brackwell::Compiler
