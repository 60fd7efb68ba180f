/*
 * Checks the platform's web client against a real server in the same process, over loopback. The
 * fixture registers its handlers and then starts the server on a thread of its own; a test sends a
 * request through Client(), lets Await drive it to its end and compares the error text and the
 * body. Faults come in two ways: Faulty().http injects them on the platform's side, while a
 * FaultProxy between client and server disturbs the connection itself. The counter `served` tells
 * whether the /echo handler ran, which an error text alone can't show.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "platform/Http.h"
#include "platform/PlatformTest.h"
#include "support/FaultProxy.h"

namespace VEY::Platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Runs a web server on a free loopback port.
class Running {
public:
    // The port is bound while the members are initialised, so port_ is final before the thread
    // starts to listen.
    explicit Running(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);
        // stop() acts on a server that is already running, so the constructor waits for that.
        // Otherwise a very short test could call stop() too early, and joining thread_ would never
        // end.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind() return. The thread is declared last and so destroyed first, which
    // joins it while the other members still exist.
    ~Running() { server_.stop(); }

    int Port() const { return port_; }
    // The path comes without its leading slash: with port 8080, Url("echo") ends in ":8080/echo".
    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}/{}", origin, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

// Member order matters: web is declared after server and testOver and is destroyed before them, so
// no handler runs once they are gone.
class HttpTest : public PlatformTest {
protected:
    HttpTest() {
        server.Post("/echo", [this](const Request& request, Response& response) {
            ++served;
            response.set_content(request.body, "application/octet-stream");
        });
        server.Get("/query", [](const Request& request, Response& response) {
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        server.Get("/broken", [](const Request&, Response& response) { response.status = 500; });
        // The target would answer with 200, so a client that followed the redirect would report no
        // error.
        server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/query"); });
        server.Get("/short", [](const Request&, Response& response) {
            // Promises 100 bytes, sends 4 and gives up, so the connection closes with 96 bytes
            // still owed.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // A shared future can be copied into the handler and waited on by several requests at
        // once.
        server.Get("/silent",
                   [done = testOver.get_future().share()](const Request&, Response&) { done.wait(); });
        // Starts the server last, when its routes are complete and no longer change under its
        // thread.
        web.emplace(server);
    }
    // Frees the /silent handlers before web is destroyed. The server waits for its workers when it
    // stops, so a handler still blocked here would hang the test.
    ~HttpTest() override { testOver.set_value(); }

    Http& Client() { return World().http; }

    // Atomic because the handler counts on a server thread while the test reads and resets it.
    std::atomic<int> served = 0;
    std::promise<void> testOver;
    httplib::Server server;
    std::optional<Running> web;
};

TEST_F(HttpTest, CarriesAnyBytesBothWays) {
    for (const Bytes& body : {Bytes{}, Bytes{0, 255, 0}, Trust::RandomBytes(300'000)}) {
        const WebRequest request = Await(Client().Post(web->Url("echo"), body));
        EXPECT_EQ(request.Error(), "");
        EXPECT_EQ(request.Value().body, body);
        EXPECT_FALSE(request.Value().IsPlainText());
    }
    // Each sign would change the query if sent as it is: & ends the value, + reads as a space, %
    // starts an escape and # starts a fragment.
    const std::string text = "a&b=c + 100% é#";
    // Neither a scheme nor a host name has a case.
    for (const char* origin : {"http://localhost", "http://LocalHost", "HTTP://LOCALHOST"}) {
        const WebRequest request = Await(Client().Get(web->Url("query?text=" + EscapeUrl(text), origin)));
        EXPECT_EQ(request.Error(), "") << origin;
        EXPECT_EQ(request.Value().Text(), text) << origin;
        EXPECT_TRUE(request.Value().IsPlainText()) << origin;
    }
}

TEST_F(HttpTest, FailuresCarryTheWordsThatTheGameLooksFor) {
    // Some cases need care: nothing is expected to listen on port 1, "[::1" lacks its closing
    // bracket, 99999 is above the highest port 65535, and in the last one the part before @ is a
    // user name, so the host is 0.0.0.0.
    const std::pair<std::string, std::string_view> cases[] = {
        {web->Url("broken"), "500"},
        {web->Url("nothing"), "404"},
        {web->Url("moved"), "302"},
        {web->Url("short"), "CONNECTION_FAILURE"},
        {"http://127.0.0.1:1/", "Cannot connect to destination host"},
        {"", "Malformed address"},
        {"http://[::1", "Malformed address"},
        {"http://example.invalid:99999/", "Malformed address: the port"},
        {"file:///etc/passwd", "Only https"},
        {"http://10.255.255.1/", "Only https"},
        // These reach this machine, but are not what loopback is called.
        {web->Url("query", "http://0.0.0.0"), "Only https"},
        {web->Url("query", "http://127.0.0.1@0.0.0.0"), "Only https"},
    };
    for (const auto& [url, words] : cases)
        EXPECT_THAT(Await(Client().Get(url)).Error(), HasSubstr(words)) << url;
}

TEST_F(HttpTest, ASilentServerHoldsUpNothingAndTimesOut) {
    const WebRequest patient = Client().Get(web->Url("silent"));
    const WebRequest hasty = Client().Send({.url = web->Url("silent"), .timeout = 30ms});
    const WebRequest other = Client().Get(web->Url("query"));
    while (!other.IsDone() || !hasty.IsDone()) EXPECT_FALSE(platform->WaitUntilIdle(5ms));
    EXPECT_EQ(hasty.Error(), "Request timeout");
    // The silent handler is still waiting here, as testOver is set in the destructor. The platform
    // must therefore go away without an answer, and the handle that outlives it stays unfinished.
    platform.reset();
    EXPECT_FALSE(patient.IsDone());
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name matches the host and the dates below cover the present hour, which leaves the
    // missing trust as the reason to refuse.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1, 0);
    // Issuer and subject are the same: the certificate is self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());

    const Running secure(impostor);
    EXPECT_THAT(Await(Client().Get(secure.Url("", "https://localhost"))).Error(), HasSubstr("certificate"));
}

TEST_F(HttpTest, FaultsStrikeBeforeOrAfterTheServerActs) {
    const struct {
        HttpFault fault;
        int reachesServer;
        std::string_view error;
        // The expected body is empty wherever there is an error. Corrupt and CutShort look like
        // successes: the first byte 1 arrives as 254, all its bits flipped, or just half of the
        // four bytes arrive.
        Bytes body;
    } cases[] = {
        {HttpFault::Unresolved, 0, "Cannot resolve destination host"},
        {HttpFault::Refused, 0, kCannotConnect},
        {HttpFault::TimedOut, 0, kRequestTimeout},
        {HttpFault::ReplyLost, 1, kConnectionLost},
        {HttpFault::Corrupt, 1, "", {254, 2, 3, 4}},
        {HttpFault::CutShort, 1, "", {1, 2}},
    };
    for (const auto& [fault, reachesServer, error, body] : cases) {
        Faulty().http.Add({fault, "/echo"});
        const WebRequest request = Await(Client().Post(web->Url("echo"), {1, 2, 3, 4}));
        // Reads the count and sets it back to 0 for the next case.
        EXPECT_EQ(served.exchange(0), reachesServer);
        EXPECT_EQ(request.Error(), error);
        EXPECT_EQ(request.Value().body, body);
    }
}

TEST_F(HttpTest, AHeldReplyWaitsForItsRelease) {
    Faulty().http.Add({HttpFault::Held});
    const WebRequest request = Client().Post(web->Url("echo"), {7});
    // A held reply doesn't count as work in progress, so the platform is idle although the request
    // is unanswered and the server has already acted.
    EXPECT_TRUE(platform->WaitUntilIdle());
    EXPECT_EQ(served, 1);
    platform->ReleaseHeldReplies();
    EXPECT_EQ(Await(request).Value().body, Bytes{7});
}

// Through a keep-alive proxy, the second request of each case goes out on the connection that the first left
// open, as the game's requests do.
TEST_F(HttpTest, ALostConnectionIsToldApartFromAReplyCutShort) {
    FaultProxy proxy;
    proxy.ForwardTo(web->Port());
    const std::string url = proxy.Url() + "echo";
    const struct {
        ProxyFault fault;
        int served;
        std::string_view error;
    } cases[] = {
        {ProxyFault::Pass, 1, ""},
        // Dead before a byte of the reply: the client sends the request again, on a new connection.
        {ProxyFault::Refuse, 1, ""},
        {ProxyFault::DropReply, 2, ""},
        {ProxyFault::CutReply, 1, kConnectionLost},
        {ProxyFault::ResetReply, 1, kConnectionLost},
        {ProxyFault::Stall, 1, kRequestTimeout},
    };
    const Bytes body(1000, 7);
    for (const auto& [fault, servedTimes, error] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Leaves an open connection behind for the request under test. After a case that broke the
        // connection, this also opens a new one before the counting starts.
        ASSERT_EQ(Await(Client().Post(url, {1})).Error(), "");
        served = 0;
        const int connections = proxy.Connections();
        proxy.Plan(fault, "/echo");
        const WebRequest request = Await(Client().Send({.url = url, .body = body, .timeout = 500ms}));
        EXPECT_EQ(served, servedTimes);
        EXPECT_EQ(request.Error(), error);
        if (error.empty()) {
            EXPECT_EQ(request.Value().body, body);
        }
        // A second connection belongs to a request that was sent again. With DropReply the server
        // had already acted, so it serves twice; with Refuse it sees the second attempt alone.
        EXPECT_EQ(proxy.Connections() - connections, servedTimes == 2 || fault == ProxyFault::Refuse ? 1 : 0)
            << "the first request reused the connection";
    }
}

TEST_F(HttpTest, AProxyThatKeepsRefusingIsALostConnection) {
    FaultProxy proxy;
    proxy.ForwardTo(web->Port());
    // The repeated request is refused too. The client has to give up then, as one that kept on
    // sending would never finish.
    proxy.Plan(ProxyFault::Refuse, "/echo", FaultProxy::kForGood);
    EXPECT_EQ(Await(Client().Post(proxy.Url() + "echo", {1})).Error(), kConnectionLost);
    EXPECT_EQ(served, 0);
}

}  // namespace
}  // namespace VEY::Platform
