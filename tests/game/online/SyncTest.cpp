/*
 * Checks that progress is not lost, counted twice or given to the wrong player when it moves
 * between a device's saves and an account. The tests plan network and disk faults, hold replies
 * back, and close or kill the game between steps, then compare local state with the server's
 * scores. The folder named `0` holds the save made before signing in and goes once its progress
 * has been taken over.
 */
#include <fstream>

#include "app/assets/GameAssetsScript.h"
#include "game/online/OnlineTest.h"
#include "platform/Calendar.h"
#include "platform/LocalPlatform.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {
namespace {

using Platform::HttpFault;
using SyncTest = OnlineTest;

TEST_F(SyncTest, ASecondDeviceGetsWhatTheFirstWonBeforeSigningIn) {
    Open();
    EXPECT_NE(Controller().UserState->OfflineUserId, 0);
    Controller().SetCoins(70);
    Win(1, 900, 2);
    SignIn("hare");
    EXPECT_EQ(Controller().UserState->OfflineUserId, 0);
    EXPECT_FALSE(HasFolder("0"));
    Open();
    EXPECT_TRUE(Social().IsLoggedIn());

    OpenOnAnotherDevice();
    // The account already has 70 coins from the first device, and this device's 5 are added on
    // signing in, which makes 75.
    Controller().SetCoins(5);
    SignIn("hare");
    EXPECT_EQ(ScoreAt(1), 900);
    EXPECT_EQ(Controller().LocationsState->LastCompletedLocationId, 1);
    EXPECT_EQ(Controller().GetCoins(), 75);
}

TEST_F(SyncTest, WhatIsWonWhileARequestIsOutSurvivesItsReply) {
    Open();
    SignIn("hare");
    int requests = 0;
    driver->Faults().http.Watch(
        [&](std::string_view what) { requests += what.ends_with("ProgressSync.ashx"); });
    // Two replies are held, because the request that follows the first reply has to be caught as
    // well.
    driver->Faults().http.Add({.fault = HttpFault::Held, .matching = "ProgressSync", .times = 2});
    Win(1, 100);
    Settle();
    Win(1, 300);
    Win(2, 200);
    Settle();
    EXPECT_EQ(requests, 1);

    driver->LocalPlatform().ReleaseHeldReplies();
    Settle();
    EXPECT_EQ(ScoreAt(1), 300);
    EXPECT_EQ(Controller().LocationsState->LastCompletedLocationId, 2);
    // The first win has been confirmed by the reply; the later win of 300 points is the one
    // completion still to be confirmed.
    EXPECT_EQ(Sync().GetLocationProgressSync(1).CompletionsCount, 1);

    driver->LocalPlatform().ReleaseHeldReplies();
    Settle();
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(ServerScoreAt(kHare, 2), 200);
    EXPECT_TRUE(Sync().SyncData.LocationsProgressSync.empty());
    // The watcher refers to the local `requests`, so it has to be removed before the test returns.
    driver->Faults().http.Watch({});
}

TEST_F(SyncTest, RepliesForOnePlayerNeverReachTheNext) {
    Open();
    SignIn("hare");
    // With no match given, the fault holds the next two requests of whatever kind: the sync after
    // the win and the location info asked for below.
    driver->Faults().http.Add({.fault = HttpFault::Held, .times = 2});
    Win(1, 500);
    GameAssetsScript::GetLocationInfoData(1, false);
    SignIn("owl");
    driver->LocalPlatform().ReleaseHeldReplies();
    Settle();
    EXPECT_EQ(Controller().UserState->FBUserId, kOwl);
    EXPECT_EQ(ScoreAt(1), 0);
    EXPECT_EQ(GameAssetsScript::GetLocationInfoData(1, false), nullptr);
    // Just the reply was held, so the win did reach the server and the next player sees it as a
    // friend's progress.
    EXPECT_EQ(Social().Friends.at(kHare).LastCompletedLocationId, 1);

    SignIn("hare");
    EXPECT_EQ(ScoreAt(1), 500);
}

TEST_F(SyncTest, AnonymousSavesWaitForASyncWhenTheAccountHasItsOwnHere) {
    Open();
    SignIn("hare");
    Win(1, 500);
    Settle();
    Social().FBLogout();
    driver->Quit();
    std::filesystem::remove(options.dataFolder / "Settings.json");

    Open();
    Controller().SetCoins(40);
    Win(1, 100);
    Win(2, 200);
    driver->Faults().http.Add({.fault = HttpFault::Refused, .times = Platform::kForGood});
    SignIn("hare");
    // The sync is refused, so the account's own 500 is shown and the anonymous save stays apart.
    // After the next start the two are merged: the better score for level 1, the 200 for level 2
    // and the 40 coins.
    EXPECT_EQ(ScoreAt(1), 500);
    EXPECT_TRUE(HasFolder("0"));

    Open();
    EXPECT_EQ(ScoreAt(1), 500);
    EXPECT_EQ(ScoreAt(2), 200);
    EXPECT_EQ(Controller().GetCoins(), 40);
    EXPECT_FALSE(HasFolder("0"));
}

TEST_F(SyncTest, AFullDiskAtTheFirstSignInCostsNothing) {
    Open();
    Win(1, 500);
    driver->Faults().data.Add({.fault = Platform::FileFault::DiskFull,
                               .matching = "write 1001/Locations",
                               .times = Platform::kForGood});
    // Neither the disk nor the server takes the progress, so folder `0` must stay: it is the one
    // copy left.
    driver->Faults().http.Add({.fault = HttpFault::Refused, .times = Platform::kForGood});
    SignIn("hare");
    EXPECT_TRUE(HasFolder("0"));
    Open();
    EXPECT_EQ(ScoreAt(1), 500);
}

TEST_F(SyncTest, AnUnknownOfflineIdentityIsDroppedAndTheProgressKept) {
    ExpectError("OfflineUserNotFoundOrInvalidKey");
    Open();
    Win(1, 500);
    Controller().UserState->OfflineUserIdKey.Bytes[0] ^= 1;
    SignIn("hare");
    EXPECT_EQ(ServerScoreAt(kHare, 1), 500);
}

TEST_F(SyncTest, AnExpiredTokenIsRefreshedForTheNextSync) {
    ExpectError("Invalid facebook token");
    options.now = "2029-01-01T00:00:00Z";
    Open();
    SignIn("hare");
    // The clock jumps thirteen months ahead, past the token's life. The first sync fails on it and
    // the second carries both wins, which is why level 1 arrives only after level 2 is won.
    driver->Calendar().Set(MakeDate(2030, 2, 1));
    Win(1, 500);
    Settle();
    EXPECT_EQ(ServerScoreAt(kHare, 1), 0);
    Win(2, 200);
    Settle();
    EXPECT_EQ(ServerScoreAt(kHare, 1), 500);
}

TEST_F(SyncTest, TheGamesOwnServerKeepsItsPlayersToTheirOwner) {
    namespace fs = std::filesystem;
    options.server = "";
    Open();
    EXPECT_GT(State().player.offlineId, 0);
    EXPECT_EQ(fs::status(options.dataFolder / "server").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(options.dataFolder / "server/brackwell.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SyncTest, TheGameIsPlayableWithoutAServerOrWithADamagedOne) {
    std::filesystem::create_directory(options.dataFolder / "server");
    // Filled with x, the file is no database. The empty address uses it and fails, the second
    // address finds no server, and the wins on levels 1 and 2 must both arrive once a real one
    // answers.
    std::ofstream(options.dataFolder / "server/brackwell.db") << std::string(4096, 'x');
    int location = 0;
    for (const char* address : {"", kNoServer}) {
        options.server = address;
        Open();
        SignIn("hare");
        Win(++location, 500);
        EXPECT_FALSE(Api::IsConnectedToServer(false));
    }
    options.server = server.Url();
    Open();
    EXPECT_EQ(ServerScoreAt(kHare, 1), 500);
    EXPECT_EQ(ServerScoreAt(kHare, 2), 500);
}

class ServerFaultTest : public OnlineTest, public testing::WithParamInterface<HttpFault> {
protected:
    ServerFaultTest() {
        for (const char* source : {"SendAppStart()", "SyncProgressCourutine()", "GetWWWIncomingFileHashed()",
                                   "LocationInfo", "SendFeedbackCourutine()", "CheckConnectionToServer"})
            AllowError(source);
    }
    // No count is given, and a fault planned this way strikes once, so the next request to that
    // endpoint gets through.
    void Spoil(const char* endpoint) { driver->Faults().http.Add({GetParam(), endpoint}); }
};

TEST_P(ServerFaultTest, TheHandshakeIsTriedAgain) {
    // The handshake goes out during `Open()`, so the fault has to be planned before the game
    // starts.
    options.beforeStart = [](Driver& starting) { starting.Faults().http.Add({GetParam(), "AppStart2"}); };
    Open();
    EXPECT_EQ(Controller().UserState->OfflineUserId, 0);
    EXPECT_FALSE(Gui().IsAnyWindowOpen());
    World::Current().timeScale = 60;
    // At sixty times the speed, 1.2 seconds are 72 of the game's, too few for the retry; the
    // further second allowed below reaches 132.
    Wait(1.2);
    EXPECT_NE(Controller().AppStartSuccess, AppStartSuccess::Successful);
    WaitUntil([] { return Controller().UserState->OfflineUserId != 0; }, 1);
}

TEST_P(ServerFaultTest, AFirstSyncLosesNothingEvenToAPowerCut) {
    Open();
    Controller().SetCoins(70);
    Win(1, 500);
    Spoil("ProgressSync");
    SignIn("hare");
    EXPECT_EQ(Sync().SyncCountThisSession, 0);
    EXPECT_EQ(ScoreAt(1), 500);

    driver->Kill();
    Open();
    EXPECT_EQ(Sync().SyncCountThisSession, 1);
    EXPECT_EQ(ServerScoreAt(kHare, 1), 500);
    EXPECT_EQ(Controller().GetCoins(), 70);
}

TEST_P(ServerFaultTest, TheOtherEndpointsWorkAgainAfterIt) {
    Open();
    Win(1, 500);
    SignIn("hare");
    for (const char* endpoint : {"GetLocationInfo", "Feedback", "ReportError", "TestConnection"})
        Spoil(endpoint);
    const auto askAll = [this] {
        driver->PressKey("Left Ctrl+Left Alt+R");
        // This call just starts the request and returns null; the info can be read once the reply
        // is in.
        EXPECT_EQ(GameAssetsScript::GetLocationInfoData(1, false), nullptr);
        Controller().SendFeedback("hare@wood.example", "Hello", 0);
        Api::CheckConnectionToServer();
        Settle();
    };
    askAll();
    EXPECT_EQ(driver->Faults().http.Struck(), 4);
    EXPECT_EQ(Controller().UserState->Email, "hare@wood.example");
    CloseWindows();

    askAll();
    EXPECT_TRUE(Api::IsConnectedToServer(false));
    const LocationInfoData* info = GameAssetsScript::GetLocationInfoData(1, false);
    EXPECT_EQ(info ? info->PlayerScore : 0, 500);
    // At least one and not exactly one, since a fault that loses only the reply may have left the
    // first letter on the server too.
    EXPECT_GT(CountOf("SELECT count(*) FROM feedback"), 0);
    EXPECT_GT(CountOf("SELECT count(*) FROM error_reports WHERE manual"), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, ServerFaultTest,
                         testing::Values(HttpFault::Refused, HttpFault::TimedOut, HttpFault::ReplyLost,
                                         HttpFault::ServerError, HttpFault::Maintenance, HttpFault::Corrupt,
                                         HttpFault::CutShort, HttpFault::Garbage));

}  // namespace
}  // namespace VEY::Brackwell
