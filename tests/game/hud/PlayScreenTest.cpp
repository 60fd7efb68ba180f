/*
 * Plays boards of jokers and checks what the play screen shows: score and stars, combos, goals,
 * undo, the lantern and the layout. Since any joker can follow any other, the number of plays
 * alone decides score, combo and goals. Many checks follow a short wait, because the display
 * catches up with the game's state after a moment.
 */
#include "app/GameControllerScript.h"
#include "game/hud/HudTest.h"
#include "play/PlayScript.h"
#include "play/hud/LanternScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/hud/ScoreScript.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;

using PlayScreen = HudTest;

TEST_F(PlayScreen, AStarNeedsAScoreAboveItsThreshold) {
    board.record.StarScoresList = {1000, 2000, 3000};
    Begin(1, {Cards(8)});
    const struct {
        int score;
        const char* text;
        int stars;
        float fill;
    } cases[] = {{500, "500", 0, 0.259f}, {1000, "1,000", 0, 0.518f}, {1001, "1,001", 1, 0.518f},
                 {3000, "3,000", 2, 1},   {3001, "3,001", 3, 1},      {1500, "1,500", 1, 0.629f}};
    ScoreScript& score = *PlayScript::Inst->ScoreScript;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.score);
        // Must be read before the score changes. It is compared with a count of sounds, so a
        // gained star has to ring exactly once.
        const bool gainsStar = each.stars > score.GetAmountOfFullStars();
        driver->TakeSounds();
        // Adds the difference, so each row sets an absolute score. The last one goes down from
        // 3001 to 1500, adding -1501, and takes two stars away without a sound.
        score.AddScore(each.score - score.Score);
        Wait(0.3);
        EXPECT_EQ(TextOf("ScoreBar/Text"), each.text);
        EXPECT_EQ(IsShown("Star1/Fill") + IsShown("Star2/Fill") + IsShown("Star3/Fill"), each.stars);
        EXPECT_NEAR(Find("BarFilled").Require<Image>().fillAmount, each.fill, 0.001);
        EXPECT_EQ(std::ranges::count(driver->TakeSounds(), "Sounds_UI_StarFinal"), gainsStar);
    }
}

TEST_F(PlayScreen, ThereAreNoCombosBeforeLevelEleven) {
    Begin(10, {Cards(8)});
    PlayCards(3);
    // Each card is worth a flat 100 here, while a combo would have raised the second and third.
    EXPECT_EQ(Level().score, 300);
    EXPECT_EQ(Level().combo, 0);
    EXPECT_FALSE(IsShown("ComboJar/Text"));
}

TEST_F(PlayScreen, AComboRaisesThePointsUntilADrawAndUndoBringsItBack) {
    Begin(11, {Cards(8)});
    PlayCards(3);
    EXPECT_TRUE(Shows("+200"));
    // Each further card of the run adds 50 more than the one before.
    EXPECT_EQ(Level().score, 100 + 150 + 200);
    Tap("DockDeck");
    Wait(1);
    EXPECT_EQ(TextOf("ComboJar/Text"), "0");
    Undo();
    EXPECT_EQ(TextOf("ComboJar/Text"), "3");
    Wait(0.3);
    EXPECT_NEAR(Find("Liquid").Require<Image>().fillAmount, 0.15, 0.001);
    // The first undo took back the draw; this one takes back the third card and its 200 points.
    Undo();
    EXPECT_EQ(Level().combo, 2);
    EXPECT_EQ(Level().score, 250);
}

TEST_F(PlayScreen, EachPlayOfALongEnoughRunFeedsTheComboGoalUntilItIsMet) {
    Begin(11, {Combos(3, 2)});
    // With a length of 3, the first two plays feed nothing and the third and fourth feed one each.
    // The fifth adds none, as the goal of 2 is already met.
    for (const int fed : {0, 0, 1, 2, 2}) {
        PlayCards(1);
        EXPECT_EQ(Level().goals[0].have, fed);
    }
    Wait(1);
    EXPECT_TRUE(Shows("END LEVEL"));
    // Four plays are left, which still meet the goal. The next undo leaves three, and the goal
    // falls back to 1.
    Undo();
    EXPECT_TRUE(Shows("END LEVEL"));
    Undo();
    EXPECT_EQ(Level().goals[0].have, 1);
    EXPECT_FALSE(IsShown("EndLevelButton"));
}

TEST_F(PlayScreen, AComboThatTheBoardIsTooSmallForOffersGivingUp) {
    Begin(11, {Combos(7, 1)});
    // Six jokers remain. Together with the two of this run they could still reach 7, but once the
    // draw ends the run they cannot.
    PlayCards(2);
    EXPECT_FALSE(IsShown("EndLevelButton"));
    Tap("DockDeck");
    Wait(1);
    EXPECT_TRUE(Shows("GIVE UP"));
    EXPECT_THAT(driver->TakeSounds(), Contains("Sounds_GoalFailed"));
    Tap("EndLevelButton");
    WaitForWindow("WindowQuitLevel");
}

TEST_F(PlayScreen, AGoalCompletesOnceAndAnUndoOpensItAgain) {
    Begin(1, {Cards(2)});
    // One play more than the goal needs, which must neither show 3/2 nor ring again.
    PlayCards(3);
    EXPECT_EQ(TextOf("GoalProgressText"), "2/2");
    EXPECT_EQ(std::ranges::count(driver->TakeSounds(), "Sounds_GoalReached"), 1);
    Undo();
    Undo();
    EXPECT_EQ(TextOf("GoalProgressText"), "1/2");
    // The label is fully opaque again now that the goal is open.
    EXPECT_EQ(Find("GoalProgressText").Require<Text>().color.a, 1);
    EXPECT_FALSE(IsShown("EndLevelButton"));

    Tap("Goal");
    Wait(0.5);
    EXPECT_TRUE(Shows("Collect cards from the board."));
}

TEST_F(PlayScreen, TheFirstUndoIsFreeAndTheSecondNamesItsPrice) {
    Begin(1, {Cards(8)});
    PlayCards(2);
    EXPECT_FALSE(IsShown("UndoCost"));
    Tap("UndoButton");
    Wait(1);
    EXPECT_EQ(Level().score, 100);
    EXPECT_EQ(TextOf("UndoCost/Text"), "-" + std::to_string(GameControllerScript::Inst->UndoPrice));
    Tap("UndoButton");
    WaitForWindow("WindowGetUndo");
    // The second undo only opened the window, so the first card is still played.
    EXPECT_EQ(Level().score, 100);
}

TEST_F(PlayScreen, TheLanternWaitsForEveryFireflyAndPaysForTheTwentieth) {
    Open(1, {Cards(8)});
    // Set before play is pressed, so that the level starts with 18.
    User().Fireflies = 18;
    Tap("PlayButton");
    WaitForDeal();
    LanternScript& lantern = *PlayScript::Inst->LanternScript;
    lantern.FireflyIsIncoming();
    lantern.FireflyIsIncoming();
    // One of the two announced has arrived. The lantern stays in view for the other, even after
    // two seconds.
    lantern.OnFireflyArrived();
    Wait(2);
    EXPECT_TRUE(Shows("19/20"));
    EXPECT_FLOAT_EQ(lantern.Self().anchoredPosition.y, PlayUIScript::kTopAreaShownY);

    lantern.OnFireflyArrived();
    WaitForWindow("WindowRewardObtained");
    // The twentieth empties the lantern, and it leaves the view as nothing else is on its way.
    EXPECT_EQ(TextOf("LanternArea/Plaque/Text"), "0/20");
    EXPECT_EQ(State().player.fireflies, 0);
    Wait(1.1);
    EXPECT_FLOAT_EQ(lantern.Self().anchoredPosition.y, PlayUIScript::kTopAreaHiddenY);
}

TEST_F(PlayScreen, TheLanternGlowsInStepsOfFourFireflies) {
    Begin(1, {Cards(8)});
    LanternScript& lantern = *PlayScript::Inst->LanternScript;
    const Image& overlay = Find("LanternArea/Graphics/GlowOverlay").Require<Image>();
    const Image& glow = Find("LanternArea/Graphics/Glow").Require<Image>();
    // The step is the count divided by 4, rounded down. Steps 0 to 3 use the overlay, as 15 gives
    // 3, and later ones the glow, as 16 gives 4 and so glow 0. The last picture is kept from then
    // on: 27 gives step 6 but still shows glow 1.
    const struct {
        int fireflies;
        std::string_view shown;
    } cases[] = {{0, "hud/lantern/overlay/0"},  {3, "hud/lantern/overlay/0"}, {4, "hud/lantern/overlay/1"},
                 {15, "hud/lantern/overlay/3"}, {16, "hud/lantern/glow/0"},   {19, "hud/lantern/glow/0"},
                 {20, "hud/lantern/glow/1"},    {27, "hud/lantern/glow/1"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fireflies);
        lantern.Fireflies = each.fireflies;
        // Setting the field alone does not redraw the lantern.
        lantern.Refresh();
        const Image& lit = overlay.enabled ? overlay : glow;
        EXPECT_NE(overlay.enabled, glow.enabled);
        EXPECT_EQ(lit.sprite.Name(), each.shown);
        EXPECT_EQ(TextOf("LanternArea/Plaque/Text"), fmt::format("{}/20", each.fireflies));
    }
}

TEST_F(PlayScreen, TheMenuBringsDownTheCoinsAndTheLives) {
    Begin(1, {Cards(8)});
    User().Lives = 2;
    EXPECT_FALSE(driver->CanTap("LivesArea"));
    Tap("MenuButton");
    Wait(1);
    EXPECT_TRUE(driver->CanTap("CoinsArea"));
    Tap("LivesArea");
    WaitForWindow("WindowGetMoreLives");
}

TEST_F(PlayScreen, NoControlCoversACardOrLeavesTheScreenAtAnyShape) {
    // A card in each corner of the area that levels may use, and one at its top below the lantern.
    board = Jokers(5);
    for (LoadedCardData2& card : board.record.Cards) {
        // Even ids go to the left and odd ones to the right; cards 1 and 2 are at the top, 3 and 4
        // at the bottom.
        card.X = card.Id % 2 == 0 ? 16 : 744;
        card.Y = card.Id <= 2 || card.Id == 5 ? 165 : 395;
    }
    board.record.Cards.back().X = 480;
    // Goals of 0 are met from the start, so the check below brings up the end button without a
    // play, and all five cards stay on the board.
    Begin(11, {Cards(0), Combos(2, 0), Cards(0)});
    PlayUIScript::Inst->CheckObjectivesProgress();
    // It stays in view while a firefly is on its way.
    PlayScript::Inst->LanternScript->FireflyIsIncoming();

    // Edges that merely touch do not count as an overlap.
    const auto overlap = [](Rect a, Rect b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // From 4:3 through 16:10 and 16:9 to 21:9.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1152, 720}, {1280, 720}, {2520, 1080}}) {
        driver->Resize(width, height);
        Wait(1);
        std::vector<std::pair<std::string, Rect>> things;
        for (const char* name :
             {"Card_4", "Card_1", "Card_2", "Card_3", "Card_5", "ScoreBar", "EndLevelButton", "MenuButton",
              "ComboJar", "JokerSlot", "DockDeck", "DockDestCard", "UndoButton", "GoalsBoard",
              "LanternArea/Graphics/Body", "LanternArea/Plaque"}) {
            const Object& thing = Find(name);
            // A card is measured by the area that takes taps, other things by their picture, or by
            // their own rectangle if they have none.
            const Ref<HitBox> box = thing.tag == "Card" ? thing.Get<HitBox>() : nullptr;
            const Ref<Graphic> graphic = thing.Get<Graphic>();
            const Rect local = box ? box->LocalBox() : graphic ? graphic->LocalBounds() : thing.LocalRect();
            const Rect outer = thing.WorldBounds(local);
            // Takes three pixels off every side, so that soft edges may meet.
            const Vec2 shadow{Px(3), Px(3)};
            const Rect bounds{outer.min + shadow, outer.max - shadow};
            const Rect view = Camera::Main().View();
            EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max)) << name << " at " << width;
            // Compares with the things already listed, and the new one joins only afterwards. So
            // nothing meets itself, and the 16 names make 120 pairs at each size.
            for (const auto& [other, otherBounds] : things) {
                EXPECT_FALSE(overlap(bounds, otherBounds)) << name << " on " << other << " at " << width;
            }
            things.emplace_back(name, bounds);
        }
    }
}

}  // namespace
}  // namespace VEY::Brackwell
