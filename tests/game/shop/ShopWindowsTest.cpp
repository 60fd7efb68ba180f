/*
 * Checks what the lives, locked episode, inventory and booster windows show, when they close by
 * themselves, and that a refill cannot be bought without a complete shop item. Tests arrive
 * through the ShopTest helpers, and many then overwrite live data such as dates, unlocks or shop
 * items before they open a window. Skip moves the clock by hours, and the Wait after it gives the
 * game frames in which to notice.
 */
#include "game/shop/ShopTest.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/windows/shop/GetBoosterWindowScript.h"

namespace VEY::Brackwell {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopWindowsTest : public ShopTest {
protected:
    // Finds the counter by its unit alone, so it needs an open window with a countdown. The text
    // comes back as shown: the lives window pads to two digits, the episode window does not.
    std::string Dial(const std::string& unit) const {
        return Find(unit + "/TextCounter").Require<Text>().GetText();
    }
};

TEST_F(ShopWindowsTest, CountsDownToTheNextLifeAndClosesWhenTheyAreFull) {
    Arrive(Player::Offline, 0);
    // With 22:54.5 gone of a 30 minute life, 7:05.5 remain. The half second covers the time that
    // opening the window takes, so the dial still reads 05, and 03 two seconds later.
    User().LastLifeAddedDate = Api::UtcNow() - 22min - 54500ms;
    OpenLivesWindow();
    EXPECT_EQ(Dial("Minutes") + Dial("Seconds"), "0705");
    Wait(2);
    EXPECT_EQ(Dial("Seconds"), "03");
    EXPECT_FALSE(driver->Find("WatchAdButton") || driver->Find("CheatButton"));

    // Four lives are missing at half an hour each, so two hours fill them all.
    driver->Skip(2 * 3600);
    Wait(1.1);
    EXPECT_THAT(State().windows, IsEmpty());
    // Opened past the usual checks, the window must still close itself when no life is missing.
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowGetMoreLivesPrefab(),
                                            OpenWindowMethod::OpenNow);
    Wait(0.1);
    EXPECT_THAT(State().windows, IsEmpty());
}

TEST_F(ShopWindowsTest, ADevelopmentBuildHasAnIdleAdButtonAndACheat) {
    // Must be set before Arrive, which starts the game.
    options.dev = true;
    Arrive(Player::Offline, 0);
    OpenLivesWindow();
    Tap("WatchAdButton");
    EXPECT_EQ(User().Lives, 1);
    Tap("CheatButton");
    EXPECT_EQ(User().Lives, 5);
    EXPECT_THAT(State().windows, IsEmpty());
}

TEST_F(ShopWindowsTest, CountsDownToTheEpisodeAndClosesWhenItOpens) {
    Arrive(Player::Offline, 0, Stage::AtSecondEpisode);
    // The 9.9 seconds leave up to 0.9 for opening the window before the dial would drop from 9 to
    // 8.
    Controller().LocationsState->UnlockEpisodeDate = Api::UtcNow() + 3h + 5min + 9900ms;
    OpenLockedEpisode();
    EXPECT_THAT((std::vector{Dial("Hours"), Dial("Minutes"), Dial("Seconds")}), ElementsAre("3", "5", "9"));
    driver->Skip(4 * 3600);
    Wait(1.5);
    EXPECT_EQ(UnlockedEpisode(), 2);
    EXPECT_FALSE(driver->Find("WindowEpisodeLocked"));
}

TEST_F(ShopWindowsTest, AnEpisodeThatIsDueOpensWithoutItsWindow) {
    Arrive(Player::Offline, 0, Stage::AtSecondEpisode);
    // WinEpisode gave this location one star. Three stars there make the second episode due at
    // once.
    ProgressLoader::Inst->GetLocationProgress(GameControllerScript::GetCardOfLifeLocation(2)).StarsCount = 3;
    // Takes the same steps as OpenLockedEpisode but without its wait, since that window must not
    // come.
    Controller().SetCurrentEpisode(2);
    GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
    EXPECT_FALSE(driver->Find("WindowEpisodeLocked"));
    EXPECT_EQ(UnlockedEpisode(), 2);
}

TEST_F(ShopWindowsTest, LeadsToTheCardOfLifeIfThereIsOne) {
    Arrive(Player::Offline, 0, Stage::AtSecondEpisode);
    const int location = GameControllerScript::GetCardOfLifeLocation(2);
    OpenLockedEpisode();
    EXPECT_TRUE(Shows(fmt::format("in level {} ", location)));
    Tap("Reach3StarsRow/PlayButton");
    WaitForWindow("WindowLevelStarting");
    EXPECT_EQ(State().location, location);
    EXPECT_EQ(State().episode, 1);

    KillAndReturn();
    // Emptied after the restart, so that the change reaches the game that is now running. With no
    // unlocks there is no card of life to lead to, and only waiting is left.
    Controller().AppInitData->Unlocks.clear();
    OpenLockedEpisode();
    EXPECT_FALSE(driver->Find("Reach3StarsRow") || driver->Find("WindowEpisodeLocked/PlayButton"));
    Tap("WaitButton");
    EXPECT_THAT(State().windows, IsEmpty());
}

TEST_F(ShopWindowsTest, TheInventoryTellsWhereALockedBoosterIsWonAndItsButtonsActOnce) {
    Arrive(Player::Offline, 0, Stage::AtSecondEpisode);
    Tap("InventoryButton");
    Wait(0.5);
    Tap("ContentHolder/Tornado");
    Wait(0.5);
    const int location = GameControllerScript::GetLoadedBoostData(GameRewardType::Tornado)->LocationUnlocked;
    EXPECT_TRUE(Shows(fmt::format("Unlock boost in location {}.", location)));
    EXPECT_THAT(State().windows, ElementsAre("WindowInventory"));

    Tap("ContentHolder/PlaceJoker");
    Wait(0.5);
    // The handler is copied and called twice directly, because the window that the first call
    // opens could keep a second tap from the button. Exactly one booster window may result.
    const std::function<void()> getMore = Find("GetMoreButton").Require<ButtonScript>().onClickMethod;
    getMore();
    getMore();
    EXPECT_THAT(State().windows, ElementsAre("WindowInventory", "WindowGetBooster"));
}

TEST_F(ShopWindowsTest, ShowsAsManyBundlesAsFitAndNoneOfWhatIsNotSold) {
    Arrive(Player::Offline, 0);
    ShopItem& jokers = Controller().AppInitData->ShopItems["Boost_PlaceJoker"];
    // Each bundle is an amount and a price: 9 for 1, 2 for 2, 5 for 3 and 77 for 4. Three lines
    // fit, so "for 3" is shown and the fourth bundle is left out.
    jokers = ShopItem::FromText("Boost_PlaceJoker", "9-1;2-2;5-3;77-4");
    OpenBoosterWindow();
    EXPECT_EQ(Find("OfferLine1/TextAmount").Require<Text>().GetText(), "9x");
    EXPECT_TRUE(Shows("for 3"));
    EXPECT_FALSE(Shows("77x"));
    Tap("WindowGetBooster/CloseButton");
    Wait(1);

    jokers = ShopItem::FromText("Boost_PlaceJoker", "1-1");
    OpenBoosterWindow();
    EXPECT_FALSE(driver->Find("OfferLine2"));
    Tap("WindowGetBooster/CloseButton");

    ExpectError("boost Stork has no shop item!");
    GetBoosterWindowScript::Open(GameRewardType::Stork);
    EXPECT_THAT(State().windows, IsEmpty());
}

TEST_F(ShopWindowsTest, ARefillWithoutItsShopItemIsNotSold) {
    Arrive(Player::Offline, 100);
    auto& items = Controller().AppInitData->ShopItems;
    // A copy and not a reference, since the loop erases the entry it came from.
    const ShopItem refill = items.at("LivesRefill");
    AllowError("ShopItem with key: LivesRefill not found!");
    // The first case has no entry at all, the second has one with a type but no bundles. Each must
    // fail with its own error and leave coins and lives alone.
    const std::pair<std::optional<ShopItem>, std::string> cases[] = {
        {std::nullopt, "BuyRefillLives() shopItem: LivesRefill is null"},
        {ShopItem{.ItemType = refill.ItemType},
         "BuyRefillLives() shopItem: LivesRefill shopItem.Bundles == null"},
    };
    for (const auto& [item, error] : cases) {
        SCOPED_TRACE(error);
        items.erase("LivesRefill");
        if (item) items["LivesRefill"] = *item;
        ExpectError(error);
        EXPECT_FALSE(ProgressLoader::Inst->BuyRefillLives());
        EXPECT_EQ(Coins(), 100);
        EXPECT_EQ(User().Lives, 1);
        EXPECT_THAT(State().windows, IsEmpty());
    }
}

}  // namespace
}  // namespace VEY::Brackwell
