/*
 * Tests the server over real sockets with clients that are slow, silent, stuck or sending in
 * fragments. The fixture supplies a running server, and the tests of time limits replace it with
 * one whose limits are short enough to wait for. Most checks measure time from both sides: a
 * client must not be dropped before its limit, nor much later. Raw connections are used where an
 * ordinary client would hide how the bytes travel or when the connection closes.
 */
#include <fstream>

#include "server/ServerTest.h"
#include "support/RudeClients.h"

namespace VEY::Brackwell::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::StartsWith;

// Far beyond a request's time on loopback, and far below any limit of the server's.
constexpr auto kPrompt = 1s;

TEST_F(ServerTest, IdleAndSlowClientsKeepNobodyElseWaiting) {
    // Lives until the end of the test, so these clients are still connected when the server is
    // stopped below.
    const RudeClients rude(server->Port(), 16, 8);
    std::this_thread::sleep_for(300ms);  // so that each of them has been taken up
    for (int request = 0; request < 5; ++request) {
        const auto start = Clock::now();
        EXPECT_EQ(Send("TestConnection.ashx").Text(), "OK");
        EXPECT_TRUE(Handshake().VersionAccepted);
        EXPECT_LT(Clock::now() - start, kPrompt) << "request " << request;
    }

    // Nor do they keep the server from stopping.
    const auto start = Clock::now();
    // Destroys the server here, not in the fixture, so that the time it takes to stop can be
    // measured.
    server.reset();
    EXPECT_LT(Clock::now() - start, kPrompt);
}

TEST_F(ServerTest, AClientThatTakesTooLongIsClosedUnanswered) {
    // Idle is well below wholeRequest, so a silent client meets the first limit and a trickling
    // one the second.
    constexpr ConnectionLimits kLimits{.idle = 300ms, .wholeRequest = 1500ms, .reply = 1s};
    // Replaces the fixture's server, so its port has to be asked for after this.
    server.emplace(Options(), Address{}, kLimits);
    const std::pair<const char*, std::string_view> cases[] = {
        {"silent", ""},
        {"half a head", "GET /TestConnection.ashx HTTP/1.1\r\nHost: 127"},
        {"half a body", "POST /AppStart2.ashx HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc"},
        {"a chunked body without its last chunk",
         "POST /AppStart2.ashx HTTP/1.1\r\n"
         "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n"},
    };
    for (const auto& [name, sent] : cases) {
        RawConnection client(server->Port());
        client.Send(sent);
        const auto start = Clock::now();
        // An empty text means closed without a reply. A connection still open by then gives no
        // text at all and fails too.
        EXPECT_EQ(client.ReadUntilClosed(kLimits.idle + kPrompt), "") << name;
        // The server may have begun to count slightly before start was taken, hence the 50 ms of
        // slack.
        EXPECT_GE(Clock::now() - start, kLimits.idle - 50ms) << name;
    }

    // A byte now and then never makes the request whole.
    RawConnection trickling(server->Port());
    const auto start = Clock::now();
    bool open = true;
    // 137 bytes at 100 ms each would take over 13 seconds, far beyond the limit of 1.5, so the
    // loop ends early only if the server closes.
    for (const char byte : std::string("POST /ProgressSync.ashx HTTP/1.1\r\nX: ") + std::string(100, 'a')) {
        // The read is also the pause between two bytes. At 100 ms it stays under the idle limit of
        // 300, which therefore cannot be what ends this request.
        open = trickling.Send({&byte, 1}) && !trickling.ReadUntilClosed(100ms);
        if (!open) break;
    }
    EXPECT_FALSE(open);
    EXPECT_GE(Clock::now() - start, kLimits.wholeRequest - 50ms);
    EXPECT_LT(Clock::now() - start, kLimits.wholeRequest + kPrompt);
}

TEST_F(ServerTest, AClientThatDoesNotTakeInItsReplyIsGivenUpOn) {
    constexpr ConnectionLimits kLimits{.reply = 2s};
    server.emplace(Options(), Address{}, kLimits);
    // Far more than the system holds for a client that does not read: what the server's side may buffer, and
    // some.
    std::size_t sendBuffers[3] = {};
    // The third number is the most that the kernel lets a send buffer grow to. If the file cannot
    // be read it stays zero, and 4 MiB is used below.
    std::ifstream("/proc/sys/net/ipv4/tcp_wmem") >> sendBuffers[0] >> sendBuffers[1] >> sendBuffers[2];
    const std::size_t longNews = 2 * std::max<std::size_t>(sendBuffers[2], 4 << 20);
    // The long text reaches the client through the handshake, as news valid from an hour ago to an
    // hour ahead.
    server->GetService().Announce(
        {1, calendar.Now() - 1h, calendar.Now() + 1h, "News", std::string(longNews, 'x'), 0});
    const std::string handshake(AsText(Signed(Encode(AppStartData{.Version = "1.0.0"}))));

    RawConnection client(server->Port(), 4096);
    client.Send(fmt::format("POST /AppStart2.ashx HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", handshake.size(),
                            handshake));
    // Reads nothing for 3 seconds, one more than the server may spend on a reply.
    std::this_thread::sleep_for(kLimits.reply + kPrompt);
    const auto reply = client.ReadUntilClosed(10 * kPrompt);
    ASSERT_TRUE(reply);
    EXPECT_THAT(*reply, StartsWith("HTTP/1.1 200 OK\r\n"));
    // The status line and whatever was already buffered still arrive, but the text is cut short.
    EXPECT_LT(reply->size(), longNews);

    // The same request, read without delay, gets everything, so it was the waiting that cut the
    // first reply.
    RawConnection reader(server->Port());
    reader.Send(fmt::format("POST /AppStart2.ashx HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", handshake.size(),
                            handshake));
    const auto whole = reader.ReadUntilClosed(10 * kPrompt);
    ASSERT_TRUE(whole);
    EXPECT_GT(whole->size(), longNews);
}

// The server gathers each request before it reads it, so it must know where every kind of request ends.
TEST_F(ServerTest, ARequestThatComesInPiecesIsAnsweredAsIfWhole) {
    const std::string handshake(AsText(Signed(Encode(AppStartData{.Version = "1.0.0"}))));
    const auto length = std::to_string(handshake.size());
    const std::string half = handshake.substr(0, 10);
    const std::string rest = handshake.substr(10);
    const auto hex = [](std::size_t size) { return fmt::format("{:x}", size); };
    // The cuts fall where a parser is easily misled: between CR and LF, inside the blank line,
    // after a chunk's size and within the final chunk. Mixed case in header names and values, and
    // the extension ;x=1, must make no difference. The size of the first chunk, 10, is sent as a.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a head cut at its line ends", {"GET /TestConnection.ashx HTTP/1.1\r", "\n", "Host: x\r\n\r", "\n"}},
        {"a counted body",
         {"POST /AppStart2.ashx HTTP/1.1\r\ncontent-length: " + length + "\r\n\r\n" + half, rest}},
        {"a chunked body",
         {"POST /AppStart2.ashx HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n" + hex(half.size()),
          "\r\n" + half, "\r\n" + hex(rest.size()) + ";x=1\r\n" + rest + "\r\n0", "\r\n", "\r", "\n"}},
    };
    for (const auto& [name, pieces] : cases) {
        RawConnection client(server->Port());
        for (const std::string& piece : pieces) {
            client.Send(piece);
            // Gives each piece time to arrive by itself, as pieces sent together could be read as
            // one.
            std::this_thread::sleep_for(20ms);
        }
        const auto reply = client.ReadUntilClosed(kPrompt);
        ASSERT_TRUE(reply) << name;
        EXPECT_THAT(*reply, StartsWith("HTTP/1.1 200 OK\r\n")) << name;
        EXPECT_THAT(*reply, testing::AnyOf(HasSubstr("\r\n\r\nOK"), HasSubstr("application/octet-stream")))
            << name;
    }

    // A client that waits to be told to go on is told once, and then answered.
    RawConnection waiting(server->Port());
    waiting.Send("POST /AppStart2.ashx HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " + length +
                 "\r\n\r\n");
    // Reading for a fixed time also shows that the interim reply comes once and that nothing
    // follows before the body is sent.
    EXPECT_EQ(waiting.ReadFor(300ms), "HTTP/1.1 100 Continue\r\n\r\n");
    waiting.Send(handshake);
    const auto reply = waiting.ReadUntilClosed(kPrompt);
    ASSERT_TRUE(reply);
    EXPECT_THAT(*reply, StartsWith("HTTP/1.1 200 OK\r\n"));
}

}  // namespace
}  // namespace VEY::Brackwell::Server
