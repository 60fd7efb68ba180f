/*
 * Sends the running server requests that are malformed, oversized, badly timed or oddly written,
 * and checks the status, the text and the stored data. Dump() before and after shows whether a
 * refusal left the database alone. The last tests cover the life of the server itself: a port in
 * use, a damaged database file, and stopping while a request is under way.
 */
#include <httplib.h>

#include <fstream>

#include "server/Database.h"
#include "server/ServerTest.h"

namespace VEY::Brackwell::Server {
namespace {

using Platform::EscapeUrl;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kRecordEndpoints[] = {"AppStart2.ashx",     "ProgressSync.ashx", "GetLocationInfo.ashx",
                                            "BuyItem.ashx",       "BoughtCoins.ashx",  "ReportError.ashx",
                                            "BuyItemCharged.ashx"};

TEST_F(ServerTest, BadRequestsGetAShortRefusalAndChangeNothing) {
    // The unsigned and wrongly signed cases stop at 403. Those made with Signed() carry a good
    // signature, so they get further and fail on their contents or size. The last payload is
    // exactly kLargestBody long, and the signature takes the body over the limit.
    const Bytes emptyRecord{0x90};
    const std::pair<Bytes, int> cases[] = {
        {{}, 403},
        {emptyRecord, 403},
        {Trust::Sign("another secret", emptyRecord), 403},
        {Signed({}), 400},
        {Signed(Bytes{0xC0}), 400},
        {Signed(Bytes{0xDD, 0xFF, 0xFF, 0xFF, 0xFF}), 400},
        {Signed(Envelop(Bytes(2 << 20, 0x90))), 413},
        {Signed(Bytes(kLargestBody, 0x90)), 413},
    };
    const std::string before = Dump();
    for (const char* endpoint : kRecordEndpoints) {
        for (const auto& [body, status] : cases) {
            const auto reply = Send(endpoint, body);
            EXPECT_EQ(reply.status, status) << endpoint;
            EXPECT_TRUE(reply.IsPlainText());
            EXPECT_LT(reply.body.size(), 40u);
        }
        // No body at all is a different request from the empty body in the cases above: that one
        // gets 403, this one 405.
        EXPECT_EQ(Send(endpoint).status, 405);
    }
    EXPECT_EQ(Send("../Main.bytes").status, 404);
    // Message is unescaped twice. "%2" already breaks off in the first pass, while "%25zz" becomes
    // "%zz" there and fails in the second.
    for (const char* query : {"", "?UserId=x&Permission=0", "?UserId=1&Permission=0&Message=%2",
                              "?UserId=1&Permission=0&Message=%25zz"}) {
        EXPECT_EQ(Send(std::string("Feedback.ashx") + query).status, 400) << query;
    }
    EXPECT_EQ(Send("Feedback.ashx?UserId=1001&Permission=0&UserToken=" + TokenOf(kOwl)).status, 403);
    EXPECT_EQ(Dump(), before);

    // A request that does write must alter the digest, or the comparison above would prove
    // nothing.
    Handshake();
    EXPECT_NE(Dump(), before);
}

// Rather than ignored, so that no older game's question is ever taken for something else.
TEST_F(ServerTest, AQueryThatAnEndpointDoesNotKnowIsRefused) {
    const std::string before = Dump();
    for (const char* endpoint : kRecordEndpoints) {
        // These are near misses of the queries that are known: BuyItem.ashx takes exactly
        // "?charged", and BoughtCoins.ashx takes "?r=" with a number. The body is properly signed,
        // and the text is compared as well as the status, because a broken record also gets 400.
        for (const char* query : {"?x", "?charged=1", "?CHARGED", "?charged&x", "?r=1&x"}) {
            const auto reply = Send(endpoint + std::string(query), Signed(Bytes{0x90}));
            EXPECT_EQ(reply.status, 400) << endpoint << query;
            EXPECT_EQ(reply.Text(), "Unknown query") << endpoint << query;
        }
    }
    EXPECT_EQ(Send("TestConnection.ashx?x").Text(), "Unknown query");
    EXPECT_EQ(Dump(), before);
}

TEST_F(ServerTest, ACompressedBodyIsMeasuredUnpacked) {
    httplib::Client client("127.0.0.1", server->Port());
    client.set_compress(true);
    // A run of one letter packs down to far less than kLargestBody, so a limit on the bytes
    // received would let it pass.
    const auto result = client.Post("/AppStart2.ashx", std::string(2 * kLargestBody, 'x'), "text/plain");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

TEST_F(ServerTest, InMaintenanceEveryEndpointSaysSoAndDoesNothing) {
    // A second Service over the same options throws the switch, and the running server obeys it
    // without a restart. The digest is taken afterwards, so that the switch itself does not count
    // as a change.
    Service(Options()).SetMaintenance(true);
    const std::string before = Dump();
    for (const char* endpoint : kRecordEndpoints)
        EXPECT_EQ(Send(endpoint, Signed(Bytes{0x90})).Text(), "Maintenance");
    EXPECT_EQ(Send("Feedback.ashx?UserId=1&Permission=0").Text(), "Maintenance");
    EXPECT_EQ(Send("TestConnection.ashx").Text(), "Maintenance");
    EXPECT_EQ(Dump(), before);

    server->GetService().SetMaintenance(false);
    EXPECT_EQ(Send("TestConnection.ashx").Text(), "OK");
}

TEST_F(ServerTest, FeedbackAndErrorReportsAreKeptAsTheyWereWritten) {
    const std::string message = "100% fun & 1+1='); DROP TABLE feedback; -- é";
    // Escaped twice because the endpoint unescapes twice: "%" travels as "%2525", becomes "%25",
    // then "%" again.
    EXPECT_EQ(Send(fmt::format("Feedback.ashx?UserId=1001&UserToken={}&Message={}&Permission=1",
                               TokenOf(kHare), EscapeUrl(EscapeUrl(message))))
                  .Text(),
              "success");
    const ReportErrorData report{.UserId = 7,
                                 .LogsList = {{calendar.Now(), "The frog fell", VeyLogType::Error}}};
    EXPECT_EQ(Send("ReportError.ashx", Signed(EncodeEnveloped(report))).Text(), "success");

    Database database(Options().databaseFile);
    // Joining two tables without a condition pairs every row of one with every row of the other.
    // With one row in each, that gives a single row holding both texts.
    Rows row = database.Query("SELECT message, log FROM feedback, error_reports");
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Text(0), message);
    EXPECT_EQ(row.Text(1), "2030-01-31T00:00:00Z Error: The frog fell\n");
}

TEST_F(ServerTest, ATakenPortOrADamagedDatabaseIsAClearError) {
    EXPECT_THAT([&] { GameServer second(Options(), {.port = server->Port()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
    // The server has to let go of the database file before the test overwrites it.
    server.reset();
    std::ofstream(Options().databaseFile) << std::string(5000, 'x');
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("test.sqlite")));
}

TEST_F(ServerTest, StopsAtAnyMomentEvenWithARequestHalfSent) {
    for (int round = 0; round < 50; ++round) {
        http.Get(server->Url() + "TestConnection.ashx");
        // Zero, one or two polls in turn leave the request at different stages when the server is
        // replaced.
        for (int poll = 0; poll < round % 3; ++poll) http.Poll();
        Restart();
    }
    EXPECT_EQ(Send("TestConnection.ashx").Text(), "OK");
}

}  // namespace
}  // namespace VEY::Brackwell::Server
