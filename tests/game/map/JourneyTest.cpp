/*
 * Follows a player from the intro into the first levels, and checks what the intro itself shows.
 * The journey tests tap through a won level, the marker's walk and a return to the map, reading
 * progress from the shared controllers and State. The intro tests set the announcements and start
 * the board over and over, since its choice is random. The weighted picker is also tested alone
 * with a fixed seed, and a folding menu is built straight from its template.
 */
#include <set>

#include "game/map/MapTest.h"
#include "ui/intro/IntroScript.h"
#include "ui/intro/ListRandomPicker.h"
#include "ui/menu/FoldingMenuControllerScript.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Journey : public MapTest {
protected:
    /// Takes any card that fits, or else draws, and closes the help that comes up on the way.
    void PlayUntilWon() {
        // At most 300 turns of 0.8 seconds, or 240 seconds of play. If the level is not won by
        // then, the wait below the loop has to settle it.
        for (int turn = 0; turn < 300 && !Has("WindowLevelCompleted"); ++turn) {
            Wait(0.8);
            const GameState state = State();
            if (Has("WindowHelp")) PressBack();
            // `state` was read before the help was closed, so that turn ends here and the next one
            // looks afresh.
            if (!state.windows.empty() || !state.level || !state.level->ready || state.level->cards.empty())
                continue;
            // Finds the first playable card. Without one the search gives end(), and the deck is
            // tapped instead.
            const auto card = std::ranges::find(state.level->cards, true, &GameState::Card::playable);
            Tap(card == state.level->cards.end() ? "DockDeck" : "Card_" + std::to_string(card->id));
        }
        WaitForWindow("WindowLevelCompleted");
    }

    bool MarkerStandsOver(std::string_view icon) const {
        // Only x is compared, as the marker may stand higher than the icon.
        return std::abs(Find("UserOnMap").Position().x - Find(icon).Position().x) < 0.01f;
    }
};

TEST_F(Journey, ANewPlayerWinsTheFirstLevelWalksOnAndFindsAllAsItWasLeft) {
    options.server.clear();
    OpenIntro();
    Tap("PlayButton");
    WaitForWindow("WindowHelp");
    Wait(1);
    TapAndSettle("WindowHelp/CloseButton");
    EXPECT_THAT(State().windows, IsEmpty());

    Tap("Location_1");
    Tap("WindowLevelStarting/PlayButton");
    WaitForStatus("Play");
    PlayUntilWon();
    Wait(4);
    Tap("NextLvlButton");
    WaitForStatus("Map");
    Wait(0.2);
    // Shortly after the map opens the marker is still at the old level. The window for level 2 may
    // come only once it has walked there.
    EXPECT_TRUE(MarkerStandsOver("Location_1"));
    WaitForWindow("WindowLevelStarting");
    EXPECT_TRUE(MarkerStandsOver("Location_2"));
    EXPECT_EQ(State().location, 2);

    const GameState::Player before = State().player;
    OpenIntro();
    Tap("PlayButton");
    Wait(3);
    // The walk belongs to the win alone: on a later visit the marker already stands at level 2 and
    // no level starts by itself.
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_TRUE(MarkerStandsOver("Location_2") && Has("Location_1/Graphics/Star1/Fill"));
    EXPECT_EQ(State().player.lives, before.lives);
    EXPECT_EQ(State().player.lastCompleted, 1);

    Tap("Location_2");
    Tap("WindowLevelStarting/PlayButton");
    WaitUntil([] { return ReadLevel() && ReadLevel()->ready; });
    EXPECT_EQ(State().location, 2);
}

TEST_F(Journey, TurningThePageDuringTheWalkKeepsTheNextLevelFromStarting) {
    OpenIntro();
    // Sets up a win of level 1 by hand, so that entering the map starts the walk.
    Locations().LastCompletedLocationId = 1;
    Controller().JustCompletedNewLevel = true;
    Tap("PlayButton");
    // Long enough to be on the walk and too short to end it. The two seconds after the turn
    // outlast the rest, so a level that still started would be seen.
    Wait(0.9);
    Tap("NextPageButton");
    Wait(2);
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_EQ(State().episode, 2);
}

class Intro : public MapTest {
protected:
    /// The texts that come up on the board over many visits.
    std::set<std::string> Announcements(const IntroData& content) {
        Controller().IntroData = content;
        std::set<std::string> seen;
        // Each visit chooses anew. Were three texts equally likely, one given text would stay away
        // for all 60 visits with a chance of (2/3)^60, about 3 in 100 billion.
        for (int visit = 0; visit < 60; ++visit) {
            IntroScript::Inst->InitIntro();
            for (const char* text : {"NewsHolder/Text", "TipHolder/Text", "FeedbackHolder/Text"}) {
                if (Has(text)) seen.insert(Find(text).Require<Text>().GetText());
            }
        }
        return seen;
    }
};

TEST_F(Intro, ShowsFreshNewsTipsSoFarAndCommentsAndPassesOverWhatItLacks) {
    OpenIntro();
    const NewsData old{MakeDate(2029, 1, 1), "mill.jpg", "", "old"};
    const NewsData fresh{MakeDate(2030, 1, 30), "mill.jpg", "", "fresh"};
    const List<TipData> tips{{0, "now"}, {1, "later"}};

    // The set is sorted, hence the alphabetical order. The old news gives way to the fresh one
    // here, but alone, further down, it is shown.
    EXPECT_THAT(Announcements({{{"Hare", "hare.png", "comment"}}, {old, fresh}, tips}),
                ElementsAre("comment", "fresh", "now"));
    EXPECT_THAT(Announcements({.Tips = tips}), ElementsAre("now"));
    EXPECT_THAT(Announcements({}), IsEmpty());
    EXPECT_THAT(Announcements({.News = {old}}), ElementsAre("old"));
    // The picture may come later than the text, so it is waited for.
    WaitUntil([this] { return Has("NewsHolder/Image"); });
}

/// The ids that come up over many picks; 0 stands for none.
std::set<int> Picks(const std::vector<ListRandomPickerItem>& items) {
    // The fixed seed makes the picks the same on every run, so the test can't fail by chance.
    Random random(7);
    std::set<int> ids;
    for (int pick = 0; pick < 20'000; ++pick)
        ids.insert(ListRandomPicker::PickItem(items, random).value_or(ListRandomPickerItem{}).Id);
    return ids;
}

TEST(ListRandomPicker, AlwaysPicksAnEntryWithWeightAndOnlySuch) {
    EXPECT_THAT(Picks({}), ElementsAre(0));
    // With no weight at all nothing is picked, not even the first entry.
    EXPECT_THAT(Picks({{1, 0}, {2, 0}}), ElementsAre(0));
    EXPECT_THAT(Picks({{1, 0}, {2, 3}, {3, 0}}), ElementsAre(2));
    // A negative weight takes nothing from the others' shares, and leaves no draw without an entry.
    EXPECT_THAT(Picks({{1, -5}, {2, 1}}), ElementsAre(2));
    // Plain running sums would be 1, 0 and 1: entry 1 would take every draw and entry 3 would
    // never come up.
    EXPECT_THAT(Picks({{1, 1}, {2, -1}, {3, 1}}), ElementsAre(1, 3));
}

TEST_F(Intro, AFoldingMenuFollowsItsToggle) {
    OpenIntro();
    const auto& menu = Template::Named("menu/FoldingMenu").Instantiate<FoldingMenuControllerScript>();
    Wait(0.1);
    EXPECT_FALSE(Has("MenuPanel"));
    TapAndSettle("FoldingMenu");
    EXPECT_TRUE(menu.IsShown());
    // The background must be wholly unfolded, not merely on its way.
    EXPECT_EQ(Find("PanelMask/Background").Require<Image>().fillAmount, 1);
    TapAndSettle("FoldingMenu");
    EXPECT_FALSE(Has("MenuPanel"));
}

}  // namespace
}  // namespace VEY::Brackwell
