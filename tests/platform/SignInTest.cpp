/*
 * Signs a player in through the local sheet and follows the session across restarts, expiry,
 * damage and faults. LogIn() opens a sheet and returns a pending result, which a choice or a
 * cancel on that sheet settles. A restart keeps the data folder, so whatever login survives it was
 * read back from there.
 */
#include "platform/PlatformTest.h"
#include "platform/SignIn.h"
#include "trust/Vouchers.h"

namespace VEY::Platform {
namespace {

constexpr std::size_t kOwl = 1;

class SignInTest : public PlatformTest {
protected:
    SignInTest() { Await(Network().Initialize()); }

    SignIn& Network() { return World().signIn; }

    // The choice has to come between LogIn() and Await: before it there is no sheet, and without
    // it the result stays open.
    Pending<bool> LogInAs(std::size_t choice) {
        const Pending<bool> result = Network().LogIn();
        World().sheets.Choose(choice);
        return Await(result);
    }

    // Initialize() must succeed even if no session can be restored, so a damaged one is no startup
    // error.
    bool IsLoggedInAfterRestart() {
        Restart();
        EXPECT_TRUE(Await(Network().Initialize()).Value());
        return Network().IsLoggedIn();
    }
};

TEST_F(SignInTest, AsksOnceOnASheetThatSaysItIsLocalAndCancellingIsNoError) {
    const Pending<bool> result = Network().LogIn();
    // A second call while the sheet is open must not open another: the single Cancel() below
    // leaves no sheet.
    Network().LogIn();
    // A choice out of range is ignored and the sheet stays open.
    World().sheets.Choose(99);
    ASSERT_TRUE(World().sheets.Current());
    EXPECT_THAT(World().sheets.Current()->note, testing::HasSubstr("local"));
    World().sheets.Cancel();

    EXPECT_FALSE(Await(result).Value());
    EXPECT_EQ(result.Error(), "");
    EXPECT_FALSE(World().sheets.Current());
}

TEST_F(SignInTest, AProfileHasTheOtherFiveAsFriendsWithPortraits) {
    ASSERT_TRUE(LogInAs(kOwl).Value());
    const SocialProfile profile = Await(Network().QueryProfile()).Value();
    EXPECT_EQ(profile.name, "Orla Owl");
    std::vector<std::string> portraits;
    for (const auto& other : profile.friends.value()) {
        portraits.push_back(Await(Network().FetchPicture(std::stoll(other.id.value()))).Value());
    }
    EXPECT_THAT(portraits, testing::ElementsAre("portraits/hare", "portraits/fox", "portraits/badger",
                                                "portraits/hedgehog", "portraits/frog"));
    EXPECT_NE(Await(Network().FetchPicture(5)).Error(), "");
}

TEST_F(SignInTest, TheSessionLastsUntilSignOutOrDamage) {
    LogInAs(kOwl);
    EXPECT_TRUE(IsLoggedInAfterRestart());
    Network().LogOut();
    EXPECT_FALSE(IsLoggedInAfterRestart());

    LogInAs(kOwl);
    World().data.Write("platform/session", AsBytes("nonsense"));
    EXPECT_FALSE(IsLoggedInAfterRestart());
}

TEST_F(SignInTest, RefreshingGivesALaterTokenThatTheServerCanRead) {
    LogInAs(kOwl);
    calendar.Advance(std::chrono::days(100));
    // The stored token has expired by now, so the refresh below starts from one that is out of
    // date.
    EXPECT_LT(Network().CurrentToken()->expires, calendar.Now());

    const AccessToken token = Await(Network().RefreshToken()).Value().value();
    EXPECT_EQ(token, Network().CurrentToken());
    const Trust::TokenClaim claim = Trust::ReadToken(token.text).value();
    EXPECT_EQ(std::to_string(claim.userId), token.userId);
    EXPECT_GT(claim.expires, calendar.Now());
}

TEST_F(SignInTest, AFailedLoginLeavesThePlayerSignedOutButAFullDiskDoesNot) {
    Faulty().signIn.Add({"No Internet Connection", "login"});
    EXPECT_EQ(LogInAs(kOwl).Error(), "No Internet Connection");
    EXPECT_FALSE(Network().IsLoggedIn());

    // Login still succeeds if the disk is full, as the player need not pay for a session that
    // can't be kept.
    Faulty().data.Add({FileFault::DiskFull});
    EXPECT_TRUE(LogInAs(kOwl).Value());
}

}  // namespace
}  // namespace VEY::Platform
