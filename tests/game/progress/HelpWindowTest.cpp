/*
 * Checks the help window: how far a player can leaf, whether each page is complete, and how a page
 * opened by the game itself differs from one the player asks for. Progress is set directly through
 * the last completed level. Pages are counted from 0 in the window but from 1 in the names of the
 * page tracker.
 */
#include "game/progress/ProgressTest.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/help/HelpWindowScript.h"

namespace VEY::Brackwell {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class HelpWindow : public ProgressTest {
protected:
    void SetUp() override { Launch(); }

    HelpWindowScript& Open(SettingsIds page, bool isAutoShown = false) {
        GUIControllerScript::Inst->ShowHelpWindow(page, OpenWindowMethod::OpenNow, isAutoShown);
        Wait(0.5);
        return Find("WindowHelp").Require<HelpWindowScript>();
    }
    void Close() {
        Tap("WindowHelp/CloseButton");
        Wait(1);
    }
};

TEST_F(HelpWindow, LeafsOnlyAsFarAsThePlayerHasCome) {
    // Each pair gives the last completed level and the number of pages then open. Eight taps are
    // more than the seven pages need, so the surplus ones also show that leafing stops at the last
    // open page.
    for (const auto& [completed, pages] : {std::pair{0, 1}, {1, 3}, {3, 4}, {9, 5}, {10, 7}}) {
        Locations().LastCompletedLocationId = static_cast<std::int16_t>(completed);
        // The window is closed at the end of each round, so it has to be fetched anew here.
        const HelpWindowScript& help = Open(SettingsIds::HelpHowToPlay);
        for (int tap = 0; tap < 8; ++tap) Tap("WindowHelp/NextButton");
        EXPECT_EQ(help.ActivePage + 1, pages) << "after level " << completed;
        EXPECT_TRUE(driver->Find(fmt::format("PagesTracker/Page{}/Marker", pages)));
        EXPECT_FALSE(driver->Find(fmt::format("PagesTracker/Page{}/Enabled", pages + 1)));

        for (int tap = 0; tap < 8; ++tap) Tap("WindowHelp/PreviousButton");
        EXPECT_TRUE(Shows("How to Play"));
        Close();
    }
}

TEST_F(HelpWindow, EveryPageHasItsPictureAndTextsThatFit) {
    Locations().LastCompletedLocationId = 10;
    const HelpWindowScript& help = Open(SettingsIds::HelpHowToPlay);
    for (int page = 0; page < 7; ++page) {
        const Image& picture = Find("GameplayImage").Require<Image>();
        // The picture may come later than its page and fades in, so both the sprite and full
        // opacity are awaited before the texts are read.
        WaitUntil([&] { return picture.sprite && picture.Opacity() == 1; });
        for (const Ref<Text>& text : Find("GameplayImage").Parent()->GetInBranch<Text>()) {
            // A brace left in a text means that a placeholder was not filled in.
            EXPECT_THAT(text->GetText(), testing::Not(testing::AnyOf(IsEmpty(), HasSubstr("{"))))
                << text->Self().Path();
            EXPECT_FALSE(text->Overflows()) << text->Self().Path();
        }
        EXPECT_EQ(help.ActivePage, page);
        Tap("WindowHelp/NextButton");
    }
    EXPECT_THAT(HelpWindowScript::GetHelpText(SettingsIds::HelpGoals),
                HasSubstr("<color=#ffecac>Level Goals</color>"));
}

TEST_F(HelpWindow, ALockedPageCanBeShownButLeadsNowhere) {
    // Nothing has been completed yet, so this page is still locked. Opening it as shown by the
    // game works, while the same kind of request from the player is refused further down.
    const HelpWindowScript& help = Open(SettingsIds::HelpCombo, true);
    EXPECT_TRUE(Find("PageCombo/GameplayImage").Require<Image>().sprite);
    EXPECT_TRUE(GameControllerScript::Inst->WasHelpShown(SettingsIds::HelpCombo));
    Tap("WindowHelp/PreviousButton");
    // The page before it is locked too, so the tap must leave the window where it is.
    EXPECT_EQ(help.ActivePage, 5);
    EXPECT_FALSE(
        GUIControllerScript::Inst->ShowHelpWindow(SettingsIds::HelpScore, OpenWindowMethod::OpenNow, false));

    Tap("WindowHelp/PlayButton");
    EXPECT_THAT(State().windows, IsEmpty());
    Wait(1);
    Open(SettingsIds::HelpHowToPlay, true);
    // The play button depends on the page as well: here the window is again shown by the game, yet
    // it has none.
    EXPECT_FALSE(driver->Find("WindowHelp/PlayButton"));
}

}  // namespace
}  // namespace VEY::Brackwell
