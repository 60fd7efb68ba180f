/*
 * Chooses the next move from a snapshot of the level. Each playable card is scored by a limited
 * depth-first search for the best run that starts with it, on a board that knows which cards lie
 * on which. If no card can be played, the goals, the joker, the combo and the deck decide, in that
 * order of checks. Nothing is kept between calls, so the same snapshot gives the same move.
 */
#include "bot/Strategy.h"

#include <algorithm>
#include <optional>

#include "records/Enums.h"

namespace VEY::Brackwell::Bot {
namespace {

using Card = GameState::Card;

constexpr int kRanks = 13;
constexpr int kJokerRank = -1;

constexpr int kWorthOfCard = 10;
constexpr int kWorthOfCardBeneath = 2;
constexpr int kWorthOfKeyOrButterfly = 8;
/// A board joker fits anywhere, so it is kept until nothing else does.
constexpr int kCostOfStartingWithJoker = 1000;
/// A player does not think every run through to its end.
constexpr int kMostRunsPerCard = 200;
constexpr int kComboWorthTheJoker = 3;

bool Has(const Card& card, CardFeatureType type) {
    return std::ranges::count(card.features, static_cast<int>(type), &GameState::Feature::type) > 0;
}

// Neighbouring ranks fit in both directions and round the end: 0 on 12 gives step 1, 12 on 0 gives
// step 12, and equal ranks give 0, which does not fit. Adding kRanks keeps the remainder from
// being negative.
bool Follows(int rank, int dockRank) {
    const int step = (rank - dockRank + kRanks) % kRanks;
    return rank == kJokerRank || dockRank == kJokerRank || step == 1 || step == kRanks - 1;
}

/// By eye: boxes that merely touch do not count.
bool LiesOn(const Card& upper, const Card& lower) {
    const ScreenBox &a = upper.box, &b = lower.box;
    // Both lengths are negative or zero when the boxes are apart. With an upper card 100 wide, an
    // overlap of 10 does not count and one of 11 does, if it reaches that far both ways. The
    // higher id is taken to be on top.
    const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const int down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return upper.id > lower.id && std::min(across, down) > a.width / 10;
}

/// Tries out runs over the cards that can be seen.
class Board {
public:
    // Compares each card with every other once, and notes both what it covers and by how many it
    // is covered.
    explicit Board(const std::vector<Card>& cards) : cards_(cards), places_(cards.size()) {
        for (std::size_t upper = 0; upper < cards.size(); ++upper) {
            for (std::size_t lower = 0; lower < cards.size(); ++lower) {
                if (!LiesOn(cards[upper], cards[lower])) continue;
                places_[upper].beneath.push_back(lower);
                ++places_[lower].covers;
            }
        }
    }

    int WorthOfStartingWith(std::size_t index) {
        // Refilled for each starting card, so that a long search from one does not shorten the
        // search from the next.
        runsLeft_ = kMostRunsPerCard;
        return BestRunFrom(index) - (cards_[index].rank == kJokerRank ? kCostOfStartingWithJoker : 0);
    }

private:
    struct Place {
        std::vector<std::size_t> beneath;
        int covers = 0;
        bool taken = false;
    };

    // Takes the card, tries each card that then fits, and puts it back, so the board is unchanged
    // on return. The whole recursion draws on one budget; once that is spent, the best run found
    // so far counts.
    int BestRunFrom(std::size_t index) {
        const Card& card = cards_[index];
        // Returns before Take, so what lies beneath stays covered and the run ends here.
        if (Has(card, CardFeatureType::XClick)) return Worth(index) / 2;  // only its leaves go

        Take(index, true);
        int best = 0;
        for (std::size_t next = 0; next < cards_.size() && runsLeft_ > 0; ++next) {
            if (!IsFree(next) || !Follows(cards_[next].rank, card.rank)) continue;
            --runsLeft_;
            best = std::max(best, BestRunFrom(next));
        }
        Take(index, false);
        return Worth(index) + best;
    }

    int Worth(std::size_t index) const {
        const Card& card = cards_[index];
        const bool wanted = Has(card, CardFeatureType::Unblocker) || Has(card, CardFeatureType::Butterfly);
        // A butterfly with two cards beneath it is worth 10 + 2 * 2 + 8 = 22.
        return kWorthOfCard + kWorthOfCardBeneath * static_cast<int>(places_[index].beneath.size()) +
               (wanted ? kWorthOfKeyOrButterfly : 0);
    }

    bool IsFree(std::size_t index) const {
        const Card& card = cards_[index];
        return card.faceUp && !places_[index].taken && places_[index].covers == 0 &&
               !Has(card, CardFeatureType::Blocked) && !Has(card, CardFeatureType::MovingCountingBlocker);
    }

    // Calls must come in pairs, true and then false, or the cover counts would drift.
    void Take(std::size_t index, bool taken) {
        places_[index].taken = taken;
        for (const std::size_t lower : places_[index].beneath) places_[lower].covers += taken ? -1 : 1;
    }

    const std::vector<Card>& cards_;
    std::vector<Place> places_;
    int runsLeft_ = 0;
};

std::optional<int> BestCard(const std::vector<Card>& cards) {
    Board board(cards);
    std::optional<int> bestId;
    int bestWorth = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The first card relies on the game's own word that it is playable; later cards of a run
        // are judged by IsFree.
        if (!cards[i].faceUp || !cards[i].playable) continue;
        const int worth = board.WorthOfStartingWith(i);
        // A tie keeps the earlier card. Testing bestId first lets in a lone joker, whose worth may
        // be 10 - 1000 = -990.
        if (bestId && worth <= bestWorth) continue;
        bestId = cards[i].id;
        bestWorth = worth;
    }
    return bestId;
}

bool IsOpen(const GameState::Goal& goal) {
    return goal.have < goal.need;
}

bool NeedsCombo(const GameState::Goal& goal) {
    return IsOpen(goal) && goal.type == ToString(ObjectiveType::Combos);
}

}  // namespace

Move ChooseMove(const GameState::Level& level) {
    if (const std::optional<int> card = BestCard(level.cards)) return {Move::Kind::PlayCard, *card};
    // For an empty list none_of is true, so without the first test a level that has no goals would
    // be ended here.
    if (!level.goals.empty() && std::ranges::none_of(level.goals, IsOpen)) return {Move::Kind::EndLevel};

    const bool savesCombo =
        level.combo >= kComboWorthTheJoker && std::ranges::any_of(level.goals, NeedsCombo);
    // Reached when no card can be played, which is when a combo would otherwise break on a draw.
    if (level.joker && (level.deck == 0 || savesCombo)) return {Move::Kind::PlayJoker};
    return {level.deck > 0 ? Move::Kind::Draw : Move::Kind::EndLevel};
}

}  // namespace VEY::Brackwell::Bot
