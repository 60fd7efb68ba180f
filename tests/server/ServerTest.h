#pragma once

#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "platform/Calendar.h"
#include "platform/system/CurlHttp.h"
#include "records/Serializer.h"
#include "records/ServerRecords.h"
#include "records/SyncRecords.h"
#include "server/GameServer.h"
#include "support/TempFolder.h"

namespace VEY::Brackwell::Server {

inline constexpr std::int64_t kHare = 1001;
inline constexpr std::int64_t kOwl = 1002;
inline constexpr std::int64_t kFox = 1003;

// The real server with a database file and a small shop, and the game's own HTTP client to talk to it.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    ServiceOptions Options();
    void Restart();
    // All that the database holds, to show that something has changed none of it.
    std::string Dump() const;

    Platform::HttpReply Send(std::string_view endpoint, std::optional<Bytes> body = std::nullopt);
    static Bytes Signed(ByteView payload) { return Trust::Sign(BuildSettings::kCommSecret, payload); }

    template <class R>
    static R ReadSigned(const Platform::HttpReply& reply) {
        EXPECT_FALSE(reply.IsPlainText()) << reply.Text();
        return DecodeEnveloped<R>(Trust::Verify(BuildSettings::kCommSecret, reply.body).value()).value();
    }

    std::string TokenOf(std::int64_t account) const;
    // A sync that brings nothing new.
    SyncData DeltaOf(std::int64_t account, std::int32_t coins = 0) const;
    SyncData Sync(const SyncData& delta);
    AppStartResponse Handshake(const AppStartData& request = {.Version = "1.0.0"});

    TempFolder folder;
    Platform::VirtualCalendar calendar{MakeDate(2030, 1, 31)};
    std::optional<GameServer> server;
    Platform::CurlHttp http;
};

}  // namespace VEY::Brackwell::Server
