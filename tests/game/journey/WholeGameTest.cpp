#include <fmt/core.h>

#include <set>

#include "bot/LevelPlayer.h"
#include "game/online/OnlineTest.h"

namespace VEY::Brackwell {
namespace {

using testing::IsEmpty;

/// The levels whose three stars fill the collection that this player claims, and what it pays.
const std::set<int> kCollectionLevels = {22, 25, 29};
constexpr const char* kCollection = "Collection_3";
constexpr const char* kCollectionReward = "UnblockCards";
constexpr int kCollectionRewardAmount = 2;
constexpr int kLastLevel = 140;
constexpr double kLifeSeconds = 1800;
constexpr double kEpisodeWaitSeconds = 12 * 3600;
/// Enough for any level, replays for stars and the lives they cost included.
constexpr int kMostSteps = 4000;
constexpr int kMostReplays = 40;
constexpr int kRefillPrice = 9;

/// What the player met on the way.
struct Tally {
    int wins = 0;
    int losses = 0;
    int livesWaitedFor = 0;
    int refillsBought = 0;
    int episodesWaitedFor = 0;
    int restarts = 0;
    int replays = 0;
    int refillBoughtAt = 0;
    bool claimed = false;
};

/// One new player, by taps and the calendar alone, from the intro to the end of the book.
class WholeGame : public OnlineTest {
protected:
    std::string Top() const {
        const std::vector<std::string> windows = State().windows;
        return windows.empty() ? "" : windows.back();
    }

    /// Reacts once to what is on the screen.
    void Advance() {
        const GameState state = State();
        const std::string top = state.windows.empty() ? "" : state.windows.back();
        if (top == "WindowLevelStarting") return Play();
        if (top.empty() && state.status == "Play") return Play();
        if (top == "WindowLevelCompleted") return WalkOn();
        if (top == "WindowLevelFailed") return Retry();
        if (top == "WindowGetMoreLives") return GetLives();
        if (top == "WindowEpisodeLocked") return WaitForEpisode();
        if (top == "WindowCollectionCompleted") return ViewCollection();
        if (top.empty() && state.status == "Map") return EnterNextLevel();
        // The help, the episode's end, a reward.
        CloseTop();
    }

    void Play() {
        const Bot::GameResult result = Bot::PlayLevel(*driver);
        Wait(1);
        if (!result.won) {
            ++tally.losses;
            return;
        }
        ++tally.wins;
        replay_ = kCollectionLevels.contains(State().location) && result.stars < 3;
    }

    /// Or plays again, for the three stars of a collection's item.
    void WalkOn() {
        if (std::exchange(replay_, false)) {
            ++tally.replays;
            ASSERT_LT(tally.replays, kMostReplays) << "no three stars at level " << State().location;
            Tap("ReplayLvlButton");
            Wait(1);
            return;
        }
        Tap("NextLvlButton");
        WaitForStatus("Map");
        Wait(kWalkSeconds);
    }

    void Retry() {
        const bool hasLife = State().player.lives > 0;
        Tap("WindowLevelFailed/RetryButton");
        Wait(1);
        if (hasLife) WaitUntil([this] { return Top().empty() && State().status == "Play"; });
    }

    /// Buys a refill once, with a coin pack from the store; after that waits for each life on the calendar.
    void GetLives() {
        if (tally.refillsBought == 0) return BuyRefill();
        CloseTop();
        for (int life = State().player.lives; life < 5; ++life) {
            driver->Skip(kLifeSeconds);
            ++tally.livesWaitedFor;
        }
        Wait(1.5);
        EXPECT_EQ(State().player.lives, 5);
    }

    void BuyRefill() {
        const int coins = State().player.coins;
        Tap("WindowGetMoreLives/BUYButton");
        WaitForWindow("WindowGetCoins");
        Wait(0.4);
        Tap("OfferLine1/GetButton");
        Wait(0.6);
        Tap("Sheet/buy");
        WaitUntil([&] { return State().player.coins > coins; });
        Wait(1);
        while (Top() != "WindowGetMoreLives") CloseTop();
        const int paid = State().player.coins;
        Tap("WindowGetMoreLives/BUYButton");
        WaitUntil([this] { return State().player.lives == 5; });
        EXPECT_EQ(State().player.coins, paid - kRefillPrice);
        Wait(1);
        while (Top() != "WindowLevelFailed") CloseTop();
        ++tally.refillsBought;
        tally.refillBoughtAt = State().location;
    }

    void WaitForEpisode() {
        const int unlocked = State().player.unlockedEpisode;
        Tap("WaitButton");
        Wait(1);
        driver->Skip(kEpisodeWaitSeconds);
        // The map looks again when the next level is asked for.
        EnterNextLevel();
        WaitUntil([&] { return State().player.unlockedEpisode > unlocked; });
        ++tally.episodesWaitedFor;
    }

    /// Claims the collection on its page of the book, then turns back to the map.
    void ViewCollection() {
        const int stock = State().player.boosters[kCollectionReward];
        Tap("WindowCollectionCompleted/ViewButton");
        Wait(1.5);
        Tap(fmt::format("{}/ResultFrame/ClaimButton", kCollection));
        Wait(3);
        while (!Top().empty()) CloseTop();
        EXPECT_TRUE(Has(fmt::format("{}/ResultFrame/ResultImage", kCollection)));
        EXPECT_EQ(State().player.boosters[kCollectionReward], stock + kCollectionRewardAmount);
        Tap("MapButton");
        Wait(1.5);
        tally.claimed = true;
    }

    bool Has(std::string_view path) const { return static_cast<bool>(driver->Find(path)); }

    /// Taps the spot of the level to play next, turning the page to it.
    void EnterNextLevel() {
        const std::string spot = fmt::format("Location_{}", State().player.lastCompleted + 1);
        for (int page = 0; page < 2 && !driver->CanTap(spot); ++page) {
            Tap("NextPageButton");
            Wait(1.5);
        }
        Tap(spot);
        Wait(1);
    }

    /// At the intro: the server's announcements, read and closed.
    void OpenIntro() {
        WaitForStatus("Intro");
        Settle();
        DismissNotices();
    }

    void DismissNotices() {
        while (Top() == "WindowInformation") {
            Tap("WindowInformation/OkButton");
            Wait(1);
        }
    }

    /// Quits, comes back to the map, and finds the player as left.
    void RestartAndCompare() {
        const GameState::Player before = State().player;
        Restart();
        OpenIntro();
        Tap("PlayButton");
        WaitForStatus("Map");
        Wait(2);
        const GameState::Player after = State().player;
        EXPECT_EQ(after.lastCompleted, before.lastCompleted);
        EXPECT_EQ(after.unlockedEpisode, before.unlockedEpisode);
        EXPECT_EQ(after.lives, before.lives);
        EXPECT_EQ(after.coins, before.coins);
        EXPECT_EQ(after.userId, before.userId);
        EXPECT_EQ(after.boosters, before.boosters);
        ++tally.restarts;
    }

    /// Plays on until `done` holds.
    void PlayUntil(const std::function<bool()>& done) {
        for (int step = 0; step < kMostSteps && !done(); ++step) Advance();
        ASSERT_TRUE(done()) << "stuck at level " << State().location << " under " << Top();
    }

    /// By its own button, as a player closes it.
    void CloseTop() {
        const std::string window = Top();
        const bool hasClose =
            window == "WindowHelp" || window == "WindowGetMoreLives" || window == "WindowGetCoins";
        Tap(window + (hasClose ? "/CloseButton" : "/OkButton"));
        Wait(1);
    }

    static constexpr double kWalkSeconds = 1.6;
    Tally tally;

private:
    bool replay_ = false;
};

TEST_F(WholeGame, ANewPlayerPlaysTheBookToItsEndByTapsAndTheCalendar) {
    Start();
    OpenIntro();
    Tap("PlayButton");
    WaitForWindow("WindowHelp");
    Wait(1);
    CloseTop();
    EXPECT_THAT(State().windows, IsEmpty());

    PlayUntil([this] { return State().player.lastCompleted >= 10 && Top().empty(); });
    RestartAndCompare();

    // Signing in keeps what was played offline.
    const GameState::Player offline = State().player;
    Restart();
    OpenIntro();
    Tap("ConnectButton");
    Tap("Sheet/hare");
    Settle();
    Wait(2);
    DismissNotices();
    EXPECT_NE(State().player.userId, 0);
    EXPECT_EQ(State().player.lastCompleted, offline.lastCompleted);
    EXPECT_EQ(State().player.unlockedEpisode, offline.unlockedEpisode);
    Tap("PlayButton");
    WaitForStatus("Map");
    Wait(2);

    for (const int level : {50, 100}) {
        PlayUntil([&] { return State().player.lastCompleted >= level && Top().empty(); });
        RestartAndCompare();
    }
    PlayUntil([this] { return Top() == "WindowGameComplete"; });
    EXPECT_EQ(State().player.lastCompleted, kLastLevel);
    RestartAndCompare();

    EXPECT_EQ(tally.restarts, 4);
    EXPECT_TRUE(tally.claimed);
    EXPECT_GT(tally.losses, 0);
    EXPECT_GT(tally.livesWaitedFor, 0);
    EXPECT_EQ(tally.refillsBought, 1);
    EXPECT_GT(tally.episodesWaitedFor, 0);
    // For a look at how the player fared.
    RecordProperty("wins", tally.wins);
    RecordProperty("losses", tally.losses);
    RecordProperty("replays", tally.replays);
    RecordProperty("livesWaitedFor", tally.livesWaitedFor);
    RecordProperty("episodesWaitedFor", tally.episodesWaitedFor);
    RecordProperty("refillBoughtAt", tally.refillBoughtAt);
}

}  // namespace
}  // namespace VEY::Brackwell
