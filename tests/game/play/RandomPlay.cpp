/*
 * Plays random boards by seed and compares the game with a second, simpler statement of its rules.
 * Before a card is tapped, the playable flag of every card is checked against the rule worked out
 * here. Each move stores a snapshot of the game beside its undo group, and each undo is compared
 * with the snapshot of that group. Taps often fall into running animations, so the stored
 * snapshots have to keep step with groups that appear or vanish in between.
 */
#include "game/play/RandomPlay.h"

#include <fmt/ranges.h>

#include "play/LevelLoader.h"

namespace VEY::Brackwell {
namespace {

constexpr int kCards = 27;

// Equal ranks do not fit. A gap of 12 occurs only between 0 and 12, the two ends of the ring, and
// -1 is a joker, which fits everything.
bool RanksFit(int card, int dock) {
    const int gap = std::abs(card - dock);
    return card == -1 || dock == -1 || gap == 1 || gap == 12;
}

/// Worked out from the records, apart from the game's own lists of covers.
bool IsCovered(const CardScript& card) {
    const PlayScript& play = *PlayScript::Inst;
    // Goes through the cards still on the board, so a cover stops counting once it has been
    // played. The list for the current layout may be indexed only when the card has lists at all.
    return std::ranges::any_of(play.cards, [&](const Ref<CardScript>& other) {
        const auto& overlaps = other->loadedCardData.OverlapList;
        return !overlaps.empty() && std::ranges::count(overlaps[play.CurrLayoutId], card.Id) > 0;
    });
}

bool ShouldBePlayable(const CardScript& card) {
    const PlayScript& play = *PlayScript::Inst;
    const bool held =
        std::ranges::any_of(card.features, [](const auto& feature) { return feature->IsBlockingCardPlay(); });
    // A magnet replaces the comparison of ranks and nothing else: covers, blocking features and a
    // closed board still forbid the move.
    const bool fits = play.IsMagnetActive() || RanksFit(card.Rank(), play.DockDestCard->Rank());
    return play.AcceptsMoves() && !IsCovered(card) && !held && fits;
}

bool IsDeckFilling() {
    return LevelLoader::Inst->CardsComingToDeck() > 0;
}

}  // namespace

TestLevel RandomPlay::RandomBoard(int layouts) {
    options.seed = GetParam();
    TestLevel level;
    level.location = 11;
    level.record.DeckCards = 30;
    level.AddGoal(ObjectiveType::Cards, 20);
    level.AddGoal(ObjectiveType::Combos, 2, 2);
    for (int id = 1; id <= kCards; ++id) {
        LoadedCardData2& card = level.AddCard();
        card.Shown = 0.3f;
        if (random.Range(0, 12) == 0) card.Type = kJokerCardType;
        card.OverlapList.resize(layouts);
        for (auto& beneath : card.OverlapList) {
            // A card covers at most one other in each layout, and that one has a lower id. Covers
            // therefore cannot form a ring that would lock the board.
            if (id > 1 && random.Range(0, 4) > 0)
                beneath.push_back(static_cast<std::int16_t>(random.Range(1, id)));
        }
    }
    return level;
}

void RandomPlay::TapAtRandom(int taps) {
    // Stops at the first failure, since everything after it would only repeat the same difference.
    for (int tap = 0; tap < taps && !Play().cards.empty() && !Play().CompletingLevel && !HasFailure();
         ++tap) {
        SCOPED_TRACE(fmt::format("tap {}", tap));
        Interfere();
        const int choice = random.Range(0, 20);
        // Of twenty equal chances twelve tap a card, three draw, one plays the joker and four
        // undo. When the joker cannot be tapped, its chance goes to undo.
        if (choice < 12) {
            TapACard();
        } else if (choice < 15) {
            Move([this] { driver->Tap("DockDeck"); });
        } else if (choice < 16 && driver->CanTap("Joker")) {
            Move([this] { driver->Tap("Joker"); });
        } else {
            UndoAndCompare();
        }
        // Half of the taps follow at once, which puts them in the middle of the last move's
        // animation.
        Wait(random.Range(0, 2) == 0 ? 0 : random.Range(0.f, 1.f));
    }
    Settle();
}

void RandomPlay::TapACard() {
    PlayScript::Cards candidates = Play().cards;
    for (const GameState::Card& card : Level().cards)
        EXPECT_EQ(card.playable, ShouldBePlayable(Card(card.id))) << "card " << card.id;
    // Two times in three the choice is narrowed to legal cards, so that the game moves on.
    // Otherwise illegal cards stay in and test the refusal.
    if (random.Range(0, 3) > 0)
        std::erase_if(candidates, [](const auto& card) { return !ShouldBePlayable(*card); });
    if (candidates.empty()) return;

    CardScript& card = *random.Pick(candidates);
    if (!driver->CanTap(card.Self().name)) return;
    // These must be read before the tap, which can change both the dock and the board.
    const bool wasOpen = Play().AcceptsMoves();
    const bool legal = ShouldBePlayable(card);
    const bool plain = card.features.empty();
    Move([&] { driver->Tap(card.Self().name); });
    // A lock may lift between press and release, and a feature may keep its card.
    if (wasOpen && (plain || !legal)) {
        EXPECT_EQ(IsOnBoard(card.Id), !legal) << "card " << card.Id;
    }
}

// The stack holds one entry per undo group. With three groups the new snapshot becomes the fourth
// entry. A refused tap leaves the count at three and the last resize drops it, while an accepted
// one makes four groups and keeps it. If the move clears the groups, the entries go with them.
void RandomPlay::Move(const std::function<void()>& tap) {
    // While the deck fills or a pausing animation runs, the state is a passing one that an undo
    // need not restore, so no snapshot is taken.
    const bool steady = !IsDeckFilling() && !Play().PausingAnimPlaying;
    before_.resize(Play().UndoMethods.Count());
    before_.push_back(steady ? std::optional(Snapshot()) : std::nullopt);
    tap();
    before_.resize(Play().UndoMethods.Count());
}

void RandomPlay::UndoAndCompare() {
    if (random.Range(0, 2) == 0) Settle();
    if (!Play().CanUndo()) return;
    // Groups may have come or gone since the last move, as animations went on. Without this the
    // last entry could belong to another group.
    before_.resize(Play().UndoMethods.Count());
    Play().UndoAction();
    if (before_.back()) {
        EXPECT_EQ(Snapshot(), *before_.back());
    }
    before_.pop_back();
}

std::vector<std::string> RandomPlay::Snapshot() const {
    const GameState::Level level = Level();
    std::vector<int> deck;
    for (const Ref<CardScript>& card : Play().deckPoolCards) deck.push_back(card->Value().DeckCode());

    std::vector<std::string> lines{
        fmt::format("score {} combo {} layout {} joker {}", level.score, level.combo, level.layout,
                    level.joker),
        fmt::format("dock {}/{} after {} magnet {}", level.dock.rank, level.dock.suit,
                    Play().destDeckValueHistory, Play().IsMagnetActive()),
        fmt::format("deck {}", deck)};
    for (const GameState::Goal& goal : level.goals)
        lines.push_back(fmt::format("goal {} {}", goal.type, goal.have));
    for (const Ref<CardScript>& card : Play().cards) lines.push_back(Describe(*card));
    // An undone card may return to another place in the list, so the order of lines must not
    // count. The order of the deck does, as it stands within a single line.
    std::ranges::sort(lines);
    return lines;
}

std::string RandomPlay::Describe(const CardScript& card) const {
    CardScript::Overlaps covers = card.overlappedBy;
    for (std::vector<int>& layout : covers) std::ranges::sort(layout);
    // Whole design pixels hide the small differences that floating-point movement leaves behind.
    const Vec2 place = card.Self().LocalPosition() / kUnitsPerDesignPixel;
    return fmt::format("card {} {}/{} at {},{} turned {} under {} active {}", card.Id, card.Rank(),
                       card.Suit(), std::lround(place.x), std::lround(place.y),
                       std::lround(ShortestTurn(0, card.Self().Rotation())), covers, card.Self().IsActive());
}

TEST_P(RandomPlay, KeepsTheMoveRuleAndUndoesExactly) {
    StartLevel(RandomBoard());
    TapAtRandom(200);
    // Guards against a run that passes because it hardly ever undid anything.
    EXPECT_GT(Play().UndosUsed, 3);
}

// The end is exclusive, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 9));

}  // namespace VEY::Brackwell
