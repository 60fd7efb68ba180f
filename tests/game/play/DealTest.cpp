/*
 * Checks the visible course of a deal and of the first moves: which cards get fireflies, when each
 * card sets off and lands, and what passes over the deck and dock. Most tests start a settled
 * level, while those about the deal itself open the level and tap the play button, so that they
 * can watch it frame by frame. Times come from the game's clock and drawing orders from the card
 * renderers.
 */
#include "features/cards/visitors/FeatureFirefly.h"
#include "game/LevelTest.h"
#include "play/level/CardOrders.h"

namespace VEY::Brackwell {
namespace {

class Dealing : public LevelTest {
protected:
    /// The cards that only stand for a moment: the placeholder on the deck, and the dock's first card on its
    /// way.
    static std::size_t PassingCards() { return Play().Level().Self().GetInBranch<CardScript>().size(); }

    static int FlightOrder(int id) { return Card(id).MainRenderer->Order(); }
};

TEST_F(Dealing, FirefliesComeFromLocationFourOnToAtMostThreeBareCards) {
    struct Case {
        int location;
        int bareCards;
        int expected;
    };
    for (const Case& test : {Case{3, 5, 0}, Case{4, 5, 3}, Case{4, 2, 2}}) {
        TestLevel level;
        level.location = test.location;
        for (int i = 0; i < test.bareCards; ++i) level.AddCard(9);
        // The last card already has a feature, so it must stay without a firefly even where fewer
        // than three bare cards are there to take one. Its id is one above the number of bare
        // cards.
        level.AddCard(9, {{CardFeatureType::Blocked, 1, 2, {}}});
        StartLevel(level);

        int fireflies = 0;
        for (const Ref<CardScript>& card : Play().cards) {
            const auto found = card->GetFeatures<FeatureFirefly>(false);
            EXPECT_LE(found.size(), 1u);
            fireflies += static_cast<int>(found.size());
        }
        EXPECT_EQ(fireflies, test.expected) << "location " << test.location;
        EXPECT_TRUE(Card(test.bareCards + 1).GetFeatures<FeatureFirefly>(false).empty());
    }
}

TEST_F(Dealing, ThirtyOneCardsComeTwoAtOnceThenOneEveryTwentiethOfASecond) {
    constexpr int kCards = 31;
    constexpr double kFrame = 1.0 / 60;
    TestLevel level;
    for (int i = 0; i < kCards; ++i) level.AddCard();
    OpenLevel(level);
    Tap("PlayButton");

    std::vector<double> dealtAt;
    std::optional<double> firstLanding;
    // Polled while the deal runs. The inner loop stamps every card that has appeared since the
    // last look, so two cards dealt together get the same time.
    WaitUntil([&] {
        while (std::ssize(dealtAt) < std::ssize(Play().cards)) dealtAt.push_back(Time::Now());
        if (!firstLanding && !dealtAt.empty() && !Card(1).FlyiingIn) firstLanding = Time::Now();
        return dealtAt.size() == kCards && firstLanding;
    });
    EXPECT_EQ(dealtAt[1], dealtAt[0]);
    for (int i = 2; i < kCards; ++i) {
        const double gap = dealtAt[i] - dealtAt[i - 1];
        // A card can appear only on a frame, so a gap may exceed 0.05 s by up to one frame but
        // must not fall short of it. The small margin absorbs rounding.
        EXPECT_TRUE(gap >= 0.05 - 1e-6 && gap <= 0.05 + kFrame + 1e-6) << "card " << i << " after " << gap;
    }
    EXPECT_NEAR(*firstLanding - dealtAt[0], 0.5, kFrame + 1e-6) << "each flight takes 20 / (31 + 9) s";
}

TEST_F(Dealing, ALevelWithoutDeckShowsAPlaceholderUntilTheFirstDockCardLeaves) {
    TestLevel level;
    level.AddCards({5, 6});
    level.record.DeckCards = 0;
    OpenLevel(level);
    Tap("PlayButton");

    WaitUntil([] { return !Play().cards.empty(); });
    ASSERT_EQ(PassingCards(), 1u);
    const CardScript& placeholder = *Play().Level().Self().GetInBranch<CardScript>().front();
    EXPECT_FALSE(placeholder.isShown);
    EXPECT_EQ(placeholder.MainRenderer->Order(), CardOrders::kFakeDeckCard);

    // The history gets its first entry while the card is still in flight, so the one passing card
    // counted next is that card and no longer the placeholder.
    WaitUntil([] { return !Play().destDeckValueHistory.empty(); });
    ASSERT_EQ(PassingCards(), 1u) << "the placeholder has gone and the first card flies";
    EXPECT_EQ(Play().destDeckValueHistory, std::vector{Play().DockDestCard->Value().HistoryCode()});

    Settle();
    EXPECT_EQ(PassingCards(), 0u);
    EXPECT_EQ(Play().DeckCounterText().GetText(), "");
    EXPECT_EQ(Play().destDeckValueHistory.size(), 1u);
}

TEST_F(Dealing, ADrawShakesEveryCardThatWouldHaveFitAndEndsTheCombo) {
    TestLevel level;
    level.location = 11;
    level.AddCards({3, 4, 4, 4, 9});
    StartLevel(level, 4);
    PlayCard(1);
    ASSERT_EQ(Level().combo, 1);
    // The card about to be drawn becomes a 9. The dock shows 3 after the first move, so the three
    // 4s would have fit it, but none fits the 9. The shakes must therefore be judged by the dock
    // before the draw.
    Play().deckPoolCards.back()->ChangeValue(0, 9);
    driver->TakeSounds();

    Tap("DockDeck");
    const auto shaking = [] {
        std::vector<bool> shakes;
        for (const int id : {2, 3, 4, 5}) shakes.push_back(Card(id).animator->GetBool("PlayMissed"));
        return shakes;
    };
    EXPECT_THAT(shaking(), testing::ElementsAre(true, true, true, false));
    // Three at once sound as one.
    EXPECT_THAT(driver->TakeSounds(), testing::Contains("Sounds_Card_MissedMove"));
    EXPECT_EQ(Level().combo, 0);
}

TEST_F(Dealing, ACardPlayedWithinASecondOfTheLastFliesAboveIt) {
    TestLevel level;
    level.AddCards({5, 6, 7});
    StartLevel(level, 4);

    TapCard(1);
    EXPECT_EQ(FlightOrder(1), CardOrders::kPlayedCard);
    Wait(0.5);
    TapCard(2);
    // Half a second after the first tap the second card gets an order two higher. Once the flights
    // are over and two more seconds have passed, the third starts again from the base order.
    EXPECT_EQ(FlightOrder(2), CardOrders::kPlayedCard + 2);
    Settle();
    Wait(2);
    TapCard(3);
    EXPECT_EQ(FlightOrder(3), CardOrders::kPlayedCard);
}

}  // namespace
}  // namespace VEY::Brackwell
