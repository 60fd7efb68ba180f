/*
 * Checks how the server merges what devices report with what it has stored, and how it identifies
 * players. Handshake() hands out an offline identity, a sync can then bring that player into an
 * account, and later syncs of the account return the merged state. Most tests sync several times
 * in a row, so each expected answer builds on the earlier ones.
 */
#include "server/ServerTest.h"

namespace VEY::Brackwell::Server {
namespace {

using namespace std::chrono_literals;

class SyncTest : public ServerTest {
protected:
    SyncData WithOfflinePlayer(SyncData delta, const AppStartResponse& identity) {
        delta.OfflineUserId = identity.OfflineUserId;
        delta.OfflineUserIdKey = identity.OfflineUserIdKey;
        return delta;
    }
};

TEST_F(SyncTest, TheHandshakeKeepsAKnownIdentityAndNeverTellsAnothersKey) {
    const AppStartResponse first = Handshake();
    EXPECT_GT(first.OfflineUserId, 0);
    Restart();
    // The right id with its key returns the same identity, even from a new server. The id alone,
    // further down, gets a fresh identity, so nobody learns a key by naming an id. A signed-in
    // player gets none, shown as 0.
    EXPECT_EQ(Handshake({.Version = "1",
                         .OfflineUserId = first.OfflineUserId,
                         .OfflineUserIdKey = first.OfflineUserIdKey}),
              first);

    const AppStartResponse stranger = Handshake({.OfflineUserId = first.OfflineUserId});
    EXPECT_NE(stranger.OfflineUserId, first.OfflineUserId);
    EXPECT_NE(stranger.OfflineUserIdKey, first.OfflineUserIdKey);
    EXPECT_EQ(Handshake({.FBUserId = kHare}).OfflineUserId, 0);
}

TEST_F(SyncTest, TheVersionGateComparesNumbers) {
    server->GetService().SetMinVersion("1.9.5");
    // Compared part by part as numbers: "1.10" passes because 10 is more than 9, though as text it
    // would sort lower. "1.9" falls short of "1.9.5", and versions without a number are refused.
    for (const char* version : {"1.9.5", "1.10", "2"})
        EXPECT_TRUE(Handshake({.Version = version}).VersionAccepted) << version;
    for (const char* version : {"1.9", "0.99.9", "", "new"})
        EXPECT_FALSE(Handshake({.Version = version}).VersionAccepted) << version;
}

TEST_F(SyncTest, AnAnnouncementIsSentUntilItEnds) {
    // It starts in an hour but is sent at once; only the end, two hours from now, stops it. The
    // quote in the text checks that it is stored literally.
    const Announcement news{7, calendar.Now() + 1h, calendar.Now() + 2h, "Maintenance", "It's '); --", 2};
    server->GetService().Announce(news);
    EXPECT_EQ(Handshake().Announcements.at(7), news);
    calendar.Advance(3h);
    EXPECT_TRUE(Handshake().Announcements.empty());
}

TEST_F(SyncTest, TwoDevicesEndUpWithTheBestOfBoth) {
    SyncData phone = DeltaOf(kHare);
    phone.LastCompletedLocationId = 2;
    // Location 3 has attempts but no result, and it does not appear in the merged answer below.
    phone.LocationsProgressSync = {
        {1, {1, 900, 1}}, {2, {2, 50, 1}}, {3, {.LocationId = 3, .AttemptsCount = 4}}};
    phone.CollectionsProgress = {{1, {1, {true, true, false, false}}},
                                 {2, {2, {true}, CollectionStatus::Claimed}}};
    Sync(phone);
    Restart();

    SyncData tablet = DeltaOf(kHare);
    tablet.LastCompletedLocationId = 1;
    tablet.LocationsProgressSync = {{1, {1, 700, 3}}};
    tablet.CollectionsProgress = {{1, {1, {false, false, true, true}}},
                                  {2, {2, {true}, CollectionStatus::Completed}}};
    const SyncData merged = Sync(tablet);

    EXPECT_EQ(merged.LastCompletedLocationId, 2);
    // Each value of a location is merged by itself: 900 comes from the phone and 3 from the
    // tablet, a pair that neither device sent.
    EXPECT_EQ(merged.LocationsProgressSync,
              decltype(merged.LocationsProgressSync)({{1, {1, 900, 3}}, {2, {2, 50, 1}}}));
    // The two halves add up to a full collection, so the status becomes Completed although neither
    // device reported that.
    EXPECT_EQ(merged.CollectionsProgress.at(1),
              (CollectionProgress{1, {true, true, true, true}, CollectionStatus::Completed}));
    // Claimed stays, even though the tablet reported Completed later.
    EXPECT_EQ(merged.CollectionsProgress.at(2).Status, CollectionStatus::Claimed);
    // Sending the older state again must neither undo nor add anything.
    EXPECT_EQ(Sync(phone), merged);
    EXPECT_TRUE(Sync(DeltaOf(kOwl)).LocationsProgressSync.empty());
}

TEST_F(SyncTest, TheUnlockDateGoesWithTheFurthestEpisode) {
    const DateTime soon = calendar.Now() + 1h;
    const DateTime never = MakeDate(2069, 1, 1);
    using Unlocked = std::pair<int, DateTime>;
    // The rows share one account, so their order matters. For the same episode the earlier date
    // stays, so five hours more gains nothing. A further episode brings its own date, even a later
    // one, and a device still at episode 1 cannot take it back.
    const std::pair<Unlocked, Unlocked> sentAndAnswered[] = {{{1, soon}, {1, soon}},
                                                             {{1, soon + 5h}, {1, soon}},
                                                             {{2, never}, {2, never}},
                                                             {{1, soon}, {2, never}}};
    for (const auto& [sent, answered] : sentAndAnswered) {
        SyncData delta = DeltaOf(kHare);
        std::tie(delta.LastUnlockedEpisodeId, delta.UnlockEpisodeDate) = sent;
        const SyncData reply = Sync(delta);
        EXPECT_EQ(Unlocked(reply.LastUnlockedEpisodeId, reply.UnlockEpisodeDate), answered);
    }
}

TEST_F(SyncTest, AnOfflinePlayersCoinsAreTakenOverOnce) {
    EXPECT_EQ(Sync(DeltaOf(kHare, 5)).CoinsOwned, 5);
    // The claimed balance counts only in the sync that opens the account.
    EXPECT_EQ(Sync(DeltaOf(kHare, 9999)).CoinsOwned, 5);

    const AppStartResponse identity = Handshake();
    const SyncData takeOver = WithOfflinePlayer(DeltaOf(kHare, 40), identity);
    // 5 + 40 = 45. The offline player is then used up, so the repeat adds nothing.
    EXPECT_EQ(Sync(takeOver).CoinsOwned, 45);
    EXPECT_EQ(Sync(takeOver).CoinsOwned, 45);

    SyncData wrongKey = WithOfflinePlayer(DeltaOf(kOwl, 40), Handshake());
    wrongKey.OfflineUserIdKey.Bytes[0] ^= 1;
    // Taken after the last Handshake(), which writes to the database itself.
    const std::string before = Dump();
    EXPECT_EQ(Sync(wrongKey).SyncError, SyncError::OfflineUserNotFoundOrInvalidKey);
    // The key is right this time, but the offline player already belongs to the other account.
    EXPECT_EQ(Sync(WithOfflinePlayer(DeltaOf(kOwl, 40), identity)).SyncError,
              SyncError::OfflineUserNotFoundOrInvalidKey);
    EXPECT_EQ(Dump(), before);
}

TEST_F(SyncTest, ATokenMustBeThePlayersOwnAndFresh) {
    const std::string expired = TokenOf(kHare);
    // The token ran to 2 February, and 72 hours lead to 3 February. The forged token is issued
    // after this step, so it is still fresh and fails for its changed account number alone.
    calendar.Advance(72h);
    std::string forged = TokenOf(kOwl);
    forged.replace(forged.find("1002"), 4, "1001");

    const std::string before = Dump();
    for (const std::string& token : {std::string(), expired, forged, TokenOf(kOwl)}) {
        SyncData delta = DeltaOf(kHare);
        delta.FBAccessToken = token;
        const auto reply = Send("ProgressSync.ashx", Signed(EncodeEnveloped(delta)));
        EXPECT_EQ(reply.status, 200);
        // This refusal is plain text with status 200, not a signed record, so ReadSigned() would
        // not do here.
        EXPECT_TRUE(reply.IsPlainText());
        EXPECT_EQ(reply.Text(), "Invalid facebook token");
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(SyncTest, FriendsAndNobodyElseAreRankedAndPlaced) {
    for (const auto& [account, name, score] :
         {std::tuple{kHare, "Hazel", 200}, {kOwl, "Orla", 300}, {kFox, "Fennel", 400}}) {
        SyncData delta = DeltaOf(account);
        delta.FirstName = name;
        delta.LastCompletedLocationId = 4;
        delta.LocationsProgressSync = {{4, {4, score, 1}}};
        // The second friend has no account, and the first gets one only in the next round. The
        // list is therefore matched against accounts when it is read, not when it is sent.
        if (account == kHare) delta.Friends = {{kOwl, {kOwl}}, {77, {77}}};
        Sync(delta);
    }
    // This delta has no friends and no name, yet the stored ones remain in the answers.
    const SyncData reply = Sync(DeltaOf(kHare));
    EXPECT_EQ(reply.Friends.size(), 1u);
    EXPECT_EQ(reply.Friends.at(kOwl).LastCompletedLocationId, 4);

    const auto info = Decode<LocationInfoData>(
        Send("GetLocationInfo.ashx", Signed(Encode(LocationInfoRequest{kHare, 4}))).body);
    // Highest score first, with the player among the friends. The third account has the best
    // score, 400, but is left out because it is not on the list.
    EXPECT_EQ(info, (LocationInfoData{4, 200, {{kOwl, "Orla", 300}, {kHare, "Hazel", 200}}}));
}

}  // namespace
}  // namespace VEY::Brackwell::Server
