/*
 * Runs a real GameServer on a temporary folder and talks to it over HTTP. Send() carries each
 * request and blocks until the reply is in; Sync() and Handshake() wrap it with the encoding that
 * their endpoints expect. The folder and the calendar outlive Restart(), so what a test sees after
 * one comes from the database file.
 */
#include "server/ServerTest.h"

#include <sqlite3.h>

#include "server/SmallShop.h"
#include "trust/Vouchers.h"

namespace VEY::Brackwell::Server {

// The shop has to be on disk first, because the server needs its content files to start.
ServerTest::ServerTest() {
    WriteSmallShop(folder.Path());
    Restart();
}

ServiceOptions ServerTest::Options() {
    return {folder / "server/test.sqlite", folder.Path(), [this] { return calendar.Now(); }};
}

void ServerTest::Restart() {
    // emplace destroys the old server before it constructs the new one, so the two never share the
    // database file.
    server.emplace(Options());
}

std::string ServerTest::Dump() const {
    sqlite3* connection = nullptr;
    sqlite3_open((folder / "server/test.sqlite").c_str(), &connection);
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(connection, "main", &size, 0);
    EXPECT_TRUE(image);
    // A digest of the whole database image, so a change in any table shows without listing the
    // tables.
    const std::string digest = Trust::ToHex(Trust::Sha256({ByteView(image, image ? size : 0)}));
    sqlite3_free(image);
    sqlite3_close(connection);
    return digest;
}

Platform::HttpReply ServerTest::Send(std::string_view endpoint, std::optional<Bytes> body) {
    const Platform::WebRequest request = http.Send({server->Url() + std::string(endpoint), std::move(body)});
    http.WaitUntilIdle(std::chrono::minutes(1));
    // Status 0 means that no HTTP reply came.
    EXPECT_NE(request.Value().status, 0) << request.Error();
    return request.Value();
}

std::string ServerTest::TokenOf(std::int64_t account) const {
    // Counted from the start of the day: at any hour of 31 January the token runs to 2 February.
    return Trust::IssueToken(
        {account, std::chrono::floor<std::chrono::days>(calendar.Now()) + std::chrono::days(2)});
}

SyncData ServerTest::DeltaOf(std::int64_t account, std::int32_t coins) const {
    return {.FBUserId = account,
            .FBAccessToken = TokenOf(account),
            .LastUnlockedEpisodeId = 1,
            .UnlockEpisodeDate = MakeDate(2070, 1, 1),
            .Friends = {},
            .CoinsOwned = coins};
}

SyncData ServerTest::Sync(const SyncData& delta) {
    return ReadSigned<SyncData>(Send("ProgressSync.ashx", Signed(EncodeEnveloped(delta))));
}

AppStartResponse ServerTest::Handshake(const AppStartData& request) {
    // This reply is decoded as it stands, without the signature that ReadSigned() checks.
    return Decode<AppStartResponse>(Send("AppStart2.ashx", Signed(Encode(request))).body).value();
}

}  // namespace VEY::Brackwell::Server
