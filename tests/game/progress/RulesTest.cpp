/*
 * Checks the rules by which a player gains and loses lives, boosters, coins, fireflies,
 * collections and episodes. The tests call the progress object directly instead of playing levels,
 * move the calendar by hand, and read the result from the records or the driver's state. Killing
 * the game before a check proves that a change was saved when it was made, while a plain launch
 * only shows that it outlasts a restart.
 */
#include <set>

#include "features/RewardScript.h"
#include "game/progress/ProgressTest.h"
#include "platform/Calendar.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/SyncManager.h"
#include "ui/GUIControllerScript.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, the unit that Skip takes.
constexpr double kHour = 3600;

class PlayerRules : public ProgressTest {
protected:
    void SetUp() override { Launch(); }

    // Costs a life, and logs at once that the level was left, so a test can spend lives without
    // playing.
    static void StartLevel(int id) {
        Progress().AddEventLocationStarted(id);
        EventLogger::Inst->LogLocationAbort(id);
    }
    /// Tells whether it completed its episode.
    static bool Win(int id, int stars = 1, int score = 1000) {
        // Asked before the win is recorded, so that the check still sees the level as it was
        // before this win.
        const bool completed =
            Progress().CheckAndCompleteEpisode(id, GameControllerScript::GetLocationEpisode(id)->Id);
        Progress().AddEventLocationCompleted(id, score, stars, true);
        return completed;
    }
    static int LastLevelOf(int episode) {
        return GameControllerScript::GetMainEpisodeData(episode)->Locations.back().Id;
    }
    // Both ids are narrowed to eight bits, so callers must keep them within 0 to 255.
    static void Earn(int collection, int item) {
        Progress().AddReward(RewardScript::For(Unlock{.RewardId = static_cast<std::uint8_t>(collection),
                                                      .ItemId = static_cast<std::uint8_t>(item)}),
                             true);
    }
    static int Stock(GameRewardType type) { return Progress().GetBoostData(type).AmountAvailable; }

    // Asks for the lives that are due right after moving the clock, so the count does not hang on
    // when the game next looks by itself.
    int LivesAfter(double seconds) {
        driver->Skip(seconds);
        Progress().CheckAddingNewLives();
        return State().player.lives;
    }
};

// The five idle hours must not count towards the wait, or the life would be back at once. Exactly
// 1800 seconds after the start still gives 4, a millisecond more gives 5, and ten further hours
// add nothing above that ceiling.
TEST_F(PlayerRules, ALifeTakesMoreThanHalfAnHourFromTheStartThatSpentIt) {
    driver->Skip(5 * kHour);
    StartLevel(1);
    EXPECT_EQ(LivesAfter(1800), 4);
    EXPECT_EQ(LivesAfter(0.001), 5);
    EXPECT_EQ(LivesAfter(10 * kHour), 5);
}

// Three starts leave 2 of 5 lives. In 4000 seconds two grow back at 1800 each, and the date moves
// on by 3600 only, which keeps the other 400. With the next 1400 they fill another half hour; were
// the remainder dropped, the fifth life would not be due yet.
TEST_F(PlayerRules, LivesGrowBackWhileTheGameIsClosedAndKeepTheirRemainder) {
    for (int start = 0; start < 3; ++start) StartLevel(1);
    const DateTime spent = Api::UtcNow();
    driver->Skip(4000);
    KillAndLaunch();
    EXPECT_EQ(State().player.lives, 4);
    EXPECT_EQ(User().LastLifeAddedDate, spent + 3600s);

    driver->Skip(1400);
    KillAndLaunch();
    EXPECT_EQ(State().player.lives, 5);
}

// With the clock 400 days back, both stored dates lie far in the future. The waits must then last
// no longer than their full length from this launch: a life after 1801 seconds, and the episode
// after 11.5 hours more, which is 12 hours and 1 second in all.
TEST_F(PlayerRules, ACalendarSetBackLengthensNeitherWait) {
    StartLevel(LastLevelOf(1));
    Win(LastLevelOf(1));
    StartLevel(1);
    driver->Skip(-400 * 24 * kHour);
    Launch();
    EXPECT_EQ(State().player.lives, 4);
    EXPECT_FALSE(Progress().CheckUnlockingEpisode(2, true));

    EXPECT_EQ(LivesAfter(1801), 5);
    driver->Skip(11.5 * kHour);
    EXPECT_TRUE(Progress().CheckUnlockingEpisode(2, true));
}

TEST_F(PlayerRules, WinsAndRewardsTreatTheCeilingDifferently) {
    struct Case {
        int before, afterWin, afterReward;
    };
    // A win adds one life even at the ceiling, so 2 becomes 3 and 5 becomes 6. A rewarded life
    // fills up to 5 first, so 2 becomes 5, and adds one only from there. 127 is the most the
    // eight-bit field holds, and it must stay there instead of wrapping to a negative count.
    for (const auto [before, afterWin, afterReward] :
         {Case{2, 3, 5}, {4, 5, 5}, {5, 6, 6}, {127, 127, 127}}) {
        User().Lives = static_cast<std::int8_t>(before);
        Win(1);
        EXPECT_EQ(User().Lives, afterWin);
        User().Lives = static_cast<std::int8_t>(before);
        Progress().AddReward({ItemType::Life, GameRewardType::NoReward, 0}, false);
        EXPECT_EQ(User().Lives, afterReward);
    }
}

// The second start follows a win, so it counts as a replay and not as an attempt, while both wins
// are completions. The best score, 9000, and the best stars, 2, come from different plays. Winning
// level 1 last must not pull the last completed level back from 3, and level 2, never played, has
// no record.
TEST_F(PlayerRules, ALevelKeepsItsBestResultsAndCountsItsPlays) {
    StartLevel(3);
    Win(3, 1, 9000);
    StartLevel(3);
    Win(3, 2, 4000);
    Win(1);
    const LocationProgressSync counters = SyncManager::Inst->GetLocationProgressSync(3);
    EXPECT_THAT((std::array{counters.AttemptsCount, counters.ReplaysCount, counters.CompletionsCount}),
                ElementsAre(1, 1, 2));

    KillAndLaunch();
    EXPECT_EQ(Progress().GetLocationProgress(3), (LocationProgress{3, 9000, 2, true}));
    EXPECT_EQ(Progress().GetLocationProgress(2, false), nullptr);
    EXPECT_EQ(State().player.lastCompleted, 3);
}

TEST_F(PlayerRules, TheNextEpisodeOpensTwelveHoursAfterTheFirstWinOfTheLastLevel) {
    EXPECT_FALSE(Win(LastLevelOf(1) - 1));
    driver->Skip(20 * kHour);
    EXPECT_FALSE(Progress().CheckUnlockingEpisode(2, true));

    EXPECT_TRUE(Win(LastLevelOf(1)));
    const DateTime due = Api::UtcNow() + 12h;
    driver->Skip(6 * kHour);
    // A repeated win completes no episode and must not push the due time back by these six hours.
    EXPECT_FALSE(Win(LastLevelOf(1)));
    KillAndLaunch();
    // Set outright, because the relaunch may have moved the clock and the check needs the exact
    // instant, at which the episode is still closed.
    driver->Calendar().Set(due);
    EXPECT_FALSE(Progress().CheckUnlockingEpisode(2, true));
    driver->Skip(0.001);
    // Asked before episode 2, because a successful check opens the episode it is asked about.
    EXPECT_FALSE(Progress().CheckUnlockingEpisode(3, true));
    EXPECT_TRUE(Progress().CheckUnlockingEpisode(2, true));
    EXPECT_EQ(GameControllerScript::Inst->JustUnlockedEpisodeId, 2);

    Launch();
    EXPECT_EQ(State().player.unlockedEpisode, 2);
    Win(LastLevelOf(1));
    // Winning again once the next episode is open starts no new wait, so the date stays far ahead
    // instead of twelve hours from now.
    EXPECT_EQ(Locations().UnlockEpisodeDate, MakeDate(2069, 1, 1));
}

TEST_F(PlayerRules, ThreeStarsOnTheCardOfLifeSpareTheWaitButNothingFollowsTheLastEpisode) {
    Win(GameControllerScript::GetCardOfLifeLocation(2), 3);
    Win(LastLevelOf(1));
    EXPECT_EQ(State().player.unlockedEpisode, 2);

    const int last = GameControllerScript::EpisodesCount();
    Progress().AddReward(RewardScript::For(Unlock{.RewardId = static_cast<std::uint8_t>(last)}), false);
    // Coming after the last episode, this reward must leave the highest open episode where it is.
    Progress().AddReward(RewardScript::For(Unlock{.RewardId = 3}), false);
    Win(LastLevelOf(last), 3);
    driver->Skip(13 * kHour);
    EXPECT_FALSE(Progress().CheckUnlockingEpisode(last + 1, true));
    EXPECT_EQ(State().player.unlockedEpisode, last);
}

TEST_F(PlayerRules, BoostersAndBoughtCoinsAreSavedAtOnce) {
    Progress().AddEventBoostUsed(GameRewardType::Broom);
    KillAndLaunch();
    EXPECT_EQ(State().player.boosters.at("Broom"), 3);

    // Without an account the bought amount is added, so two packs of 50 make 100. Once the player
    // has an id, the owned total in the answer replaces the count, giving 900.
    const BoughtCoinsResponse pack{.CoinsOwned = 900, .Amount = 50};
    Progress().BoughtCoins(pack);
    Progress().BoughtCoins(pack);
    KillAndLaunch();
    EXPECT_EQ(State().player.coins, 100);

    User().FBUserId = 5;
    Progress().BoughtCoins(pack);
    EXPECT_EQ(State().player.coins, 900);
}

TEST_F(PlayerRules, TheTwentiethFireflyPaysEvenAfterARestart) {
    for (int fly = 0; fly < 19; ++fly) Progress().AddEventFireflyAdded();
    Launch();
    EXPECT_EQ(State().player.fireflies, 19);
    EXPECT_THAT(State().windows, IsEmpty());

    // The twentieth pays a life and sets the count back to 0. Both must be in the same save, or a
    // kill here could pay twice or not at all.
    Progress().AddEventFireflyAdded();
    EXPECT_THAT(State().windows, ElementsAre("WindowRewardObtained"));
    KillAndLaunch();
    EXPECT_EQ(State().player.fireflies, 0);
    EXPECT_EQ(State().player.lives, 6);
}

TEST_F(PlayerRules, TheLanternPaysOnlyWhatThePlayerCanUse) {
    struct Case {
        std::int16_t completed;
        std::int8_t lives;
        std::set<std::string> rewards;
    };
    // A life is offered below 5 lives, or when no booster is unlocked yet: after level 8 it is all
    // there is, and after level 9 the joker takes its place unless a life is missing.
    const Case cases[] = {
        {8, 5, {"Life"}},
        {9, 5, {"PlaceJoker"}},
        {32, 4, {"Life", "PlaceJoker", "AddMoves", "UnblockCards"}},
        {73, 5, {"PlaceJoker", "AddMoves", "UnblockCards", "Broom", "ShowCards", "Tornado"}},
    };
    for (const auto& [completed, lives, rewards] : cases) {
        Locations().LastCompletedLocationId = completed;
        std::set<std::string> paid;
        // The reward varies from fill to fill, and 40 fills make it unlikely that one of at most
        // six is missed.
        for (int fill = 0; fill < 40; ++fill) {
            User().Lives = lives;
            // Emptied so that entry 0 can only be the booster just paid.
            User().BoostsData.clear();
            Progress().AddEventLanternFilled();
            paid.insert(User().Lives > lives ? "Life" : ToString(User().BoostsData.at(0).Type));
            GUIControllerScript::Inst->OpenWindows.back()->HideWindowInstant();
        }
        EXPECT_EQ(paid, rewards) << "after level " << completed;
    }
}

TEST_F(PlayerRules, ACollectionOfThreeIsAnnouncedOnceAndPaysOnce) {
    Earn(1, 3);
    Earn(1, 1);
    // Claiming with two of three items pays nothing. The third item brings the announcement, which
    // outlives a kill, and the claim then raises the stock from 4 to 6; earning an item again
    // changes neither.
    Progress().ClaimCollectibleReward(1);
    EXPECT_EQ(Stock(GameRewardType::PlaceJoker), 4);
    EXPECT_THAT(State().windows, IsEmpty());

    Earn(1, 2);
    EXPECT_THAT(State().windows, ElementsAre("WindowCollectionCompleted"));
    KillAndLaunch();
    EXPECT_EQ(Locations().NewCollectibleId, 1);
    Progress().ClaimCollectibleReward(1);

    KillAndLaunch();
    Earn(1, 2);
    Progress().ClaimCollectibleReward(1);
    EXPECT_EQ(Stock(GameRewardType::PlaceJoker), 6);
    EXPECT_THAT(State().windows, IsEmpty());
}

TEST_F(PlayerRules, ACollectionsLivesGoAboveTheCeiling) {
    for (const int item : {1, 2, 3}) Earn(5, item);
    // Set just before the claim, so that 3 plus the collection's 5 gives 8, where a single
    // rewarded life would stop at 5.
    User().Lives = 3;
    Progress().ClaimCollectibleReward(5);
    EXPECT_EQ(State().player.lives, 8);
    EXPECT_EQ(SyncManager::Inst->SyncData.LivesCollections, 1);
}

}  // namespace
}  // namespace VEY::Brackwell
