/*
 * Drives the game's reward and announcement windows by taps, keys and waits, and checks what is on
 * screen and what the player holds. Windows come up either through the progress call that earns a
 * reward or straight from their prefabs. Waits add up within a test and fall between the steps of
 * an animation, so changing one shifts the checks after it.
 */
#include "game/progress/ProgressTest.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/rewards/BoosterUnlockedWindowScript.h"
#include "ui/windows/rewards/RewardObtainedWindowScript.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Gui = GUIControllerScript;
using Mode = RewardObtainedWindowScript::ObtainedMode;

constexpr auto kQueued = OpenWindowMethod::OpenAfterLastWindowCloses;

class RewardWindows : public ProgressTest {
protected:
    void SetUp() override { Launch(); }
};

// The checks fall 1, 3.4, 4.4 and 4.6 seconds after the fill: no heart yet, the heart with its
// sound, OK still refused, then the name and OK together.
TEST_F(RewardWindows, TheLanternOpensBeforeItsRewardIsNamedAndOkIsOffered) {
    Progress().AddEventLanternFilled();
    Wait(1);
    EXPECT_FALSE(driver->Find("RewardLantern/Image"));
    Wait(2.4);
    EXPECT_EQ(Find("RewardLantern/Image").Require<Image>().sprite.Name(), "ui/heart_glowing");
    EXPECT_THAT(driver->TakeSounds(), Contains("Sounds_UI_LanternReward"));
    EXPECT_FALSE(Shows("Extra Life"));
    Wait(1);
    EXPECT_FALSE(driver->CanTap("OkButton"));

    Wait(0.2);
    EXPECT_TRUE(Shows("Extra Life"));
    driver->Tap("OkButton");
    EXPECT_THAT(State().windows, IsEmpty());
}

// Cutting the show short must not cost the reward: a new player's 5 lives plus 1 make 6. The long
// wait gives leftover animation steps time to run.
TEST_F(RewardWindows, TheBackKeyCutsTheLanternShort) {
    Progress().AddEventLanternFilled();
    Wait(0.5);
    driver->PressKey("Escape");
    Wait(5);
    EXPECT_FALSE(driver->Find("WindowRewardObtained"));
    EXPECT_EQ(State().player.lives, 6);
}

TEST_F(RewardWindows, AWinsAnnouncementsFollowOneAnother) {
    // All five are asked for at once, and the queue must bring them up one by one in this order.
    Gui::Inst->CreateWindow(Gui::WindowEpisodeCompletePrefab(), kQueued);
    RewardObtainedWindowScript::Open(RewardScript::For(Unlock{.RewardId = 9}), Mode::Collected, kQueued);
    Gui::Inst->CreateWindow(Gui::WindowCollectionCompletedPrefab(), kQueued);
    Gui::Inst->CreateWindow<BoosterUnlockedWindowScript>(Gui::WindowBoosterUnlockedPrefab(), kQueued)
        .BoostType = GameRewardType::Broom;
    Gui::Inst->CreateWindow(Gui::WindowGameCompletePrefab(), kQueued);

    Wait(0.5);
    Tap("WindowEpisodeComplete/OkButton");
    Wait(1.2);
    EXPECT_TRUE(Shows("Card of Life"));
    EXPECT_TRUE(Find("RewardCard/MiddleImage").Require<Image>().sprite) << "it is streamed, and arrives late";
    driver->Tap("WindowRewardObtained/OkButton");

    Wait(1);
    // On the title screen there is no map to go to, so the tap is only logged, but the window must
    // still close or the queue would stop here.
    Tap("WindowCollectionCompleted/ViewButton");
    EXPECT_THAT(driver->LogLines(), Contains(HasSubstr("map is not shown yet")));
    Wait(1);
    EXPECT_TRUE(Shows("Removes all leaves"));
    Tap("WindowBoosterUnlocked/OkButton");

    Wait(1);
    Tap("WindowGameComplete/FeedbackButton");
    EXPECT_THAT(State().windows, ElementsAre("WindowSendFeedback"));
}

TEST_F(RewardWindows, TheGameCompleteWindowClosesWithoutTheFeedbackForm) {
    Gui::Inst->CreateWindow(Gui::WindowGameCompletePrefab(), kQueued);
    Wait(0.5);
    EXPECT_EQ(Find("WindowGameComplete/CloseButton").Require<Image>().sprite.Name(), "ui/close");
    Tap("WindowGameComplete/CloseButton");
    Wait(1);
    EXPECT_THAT(State().windows, IsEmpty());
}

TEST_F(RewardWindows, InALevelACompletedCollectionCannotBeViewed) {
    Start("GamePlay", 2);
    Wait(1);
    Gui::Inst->CreateWindow(Gui::WindowCollectionCompletedPrefab(), OpenWindowMethod::OpenNow);
    Wait(0.5);
    EXPECT_FALSE(driver->Find("WindowCollectionCompleted/ViewButton"));
    // Without a View button beside it, OK sits in the middle.
    EXPECT_EQ(Find("WindowCollectionCompleted/OkButton").LocalPosition().x, 0);
}

}  // namespace
}  // namespace VEY::Brackwell
