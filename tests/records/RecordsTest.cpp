/*
 * Checks the records as plain values, with no bytes or network involved. Most cases run a parser
 * or formatter over literal text and compare the whole result, and one merges unlocks into a small
 * tree of episodes and levels.
 */
#include <gmock/gmock.h>

#include "records/AppInitRecords.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;

TEST(Records, UnlocksReachTheirLevelAndItsEpisode) {
    MainApplicationData2 main{
        .Episodes = {{.Id = 1, .Locations = {{.Id = 1}, {.Id = 2}}}, {.Id = 2, .Locations = {{.Id = 3}}}}};
    // The first number picks the level: 2 and 1 exist, while 99 does not, so stray must land
    // nowhere. The episode keeps the order of the input, card before item.
    const Unlock card{2, 2, 0}, item{1, 1, 1}, stray{99, 1, 2};
    MergeUnlocks(main, {card, stray, item});
    EXPECT_THAT(main.Episodes[0].Unlocks, ElementsAre(card, item));
    EXPECT_THAT(main.Episodes[0].Locations[0].Unlocks, ElementsAre(item));
    EXPECT_THAT(main.LocationsDictionary.at(2).Unlocks, ElementsAre(card));
    EXPECT_EQ(main.Episodes[1].Unlocks, List<Unlock>::Empty());
    EXPECT_EQ(main.LocationsDictionary.at(3).EpisodeId, 2);

    // Level 3 becomes a second level 2, though in another episode. That is refused even when there
    // is nothing to merge.
    main.Episodes[1].Locations[0].Id = 2;
    EXPECT_THROW(MergeUnlocks(main, {}), std::invalid_argument);
}

TEST(Records, ShopItemsComeFromText) {
    EXPECT_EQ(ShopItem::FromText("boost_BROOM", "5-20;3-15"),
              (ShopItem{ShopItemType::Boost, BoostType::Broom, {{5, 20}, {3, 15}}}));
    EXPECT_EQ(ShopItem::FromText("Undo", "1-2").ItemKind, BoostType::None);
    // A repeated amount, a number too large and an empty offer at either end are errors, not
    // skipped.
    for (const char* offers : {"", "1", "1-2;1-3", "1-40000", "1-2x", "1-2;", ";1-2"}) {
        EXPECT_THROW(ShopItem::FromText("Undo", offers), std::invalid_argument) << offers;
    }
    EXPECT_THROW(ShopItem::FromText("Boost", "1-2"), std::invalid_argument);
}

TEST(Records, APurchaseIsLoggedWithoutItsToken) {
    const BuyItemData purchase{7, "secret", ShopItemType{9}, BoostType::None, 1, MakeDate(2030, 1, 31), 2};
    EXPECT_EQ(purchase.ToString(),
              "BuyItemData: FBUserId: 7, ItemType: 9, BoostType: None, Amount: 1, BuyRequestDate: "
              "2030-01-31T00:00:00Z, EpisodeId: 2");
}

TEST(Records, DecimalsKeepTheirScale) {
    const std::pair<const char*, const char*> cases[] = {
        {"4.90", "4.90"}, {" -01,200.5 ", "-1200.5"}, {"+.5", "0.5"}, {"0", "0"}};
    for (const auto& [text, kept] : cases) EXPECT_EQ(Decimal::Parse(text).value().ToString(), kept);
    // The last text is 2^96, one more than 96 bits can hold.
    for (const char* text : {"", ".", "1.2.3", "--1", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
}

TEST(Records, OnlyRealDatesAreParsed) {
    EXPECT_EQ(ParseDateTime("0001-01-01"), kMinDate);
    EXPECT_EQ(ParseDateTime("1970-01-02T00:01:01Z"), DateTime(std::chrono::seconds(86'461)));
    for (const char* text :
         {"", "2030-02-30", "2030-13-01", "0000-01-01", "2030-01-31T24:00:00Z", "2030-01-31T12:00:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace VEY::Brackwell
