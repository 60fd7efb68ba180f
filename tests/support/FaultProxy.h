#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace VEY {

/// What becomes of one request on its way through a `FaultProxy`.
enum class ProxyFault {
    Pass,
    /// The connection closes before the server hears of the request.
    Refuse,
    /// The server acts on the request; the connection closes before a byte of the reply.
    DropReply,
    /// The reply's head and half of its body, then an orderly close.
    CutReply,
    /// The reply's head and half of its body, then a reset.
    ResetReply,
    /// The server acts on the request, and the reply is held until the client gives up.
    Stall,
};

/// A keep-alive HTTP proxy on 127.0.0.1 in front of one server, such as an operator puts there, which spoils
/// the requests that it is told to. Each request goes to the server on a connection of its own; the clients'
/// connections stay open from one request to the next, so a client may reuse one that is about to die.
///
///     FaultProxy proxy;
///     proxy.ForwardTo(server.Port());
///     proxy.Plan(ProxyFault::DropReply, "BoughtCoins");
class FaultProxy {
public:
    static constexpr int kForGood = std::numeric_limits<int>::max();

    /// Listens by the time it returns; throws std::runtime_error if it cannot.
    FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;
    /// Closes every connection, a stalled one too, and waits for its threads.
    ~FaultProxy();

    /// The server's port on 127.0.0.1. Until it is set, every request is refused.
    void ForwardTo(int port) { serverPort_ = port; }
    /// "http://127.0.0.1:<port>/".
    std::string Url() const;

    /// The next `times` requests whose first line contains `matching` meet `fault`. Rules are tried in the
    /// order they were made.
    void Plan(ProxyFault fault, std::string matching, int times = 1);
    /// From now on the replies to requests whose first line contains `matching` carry the body that
    /// `rewrite` makes of theirs, with the length that goes with it. The first matching rewrite counts.
    void Rewrite(std::string matching, std::function<std::string(std::string_view body)> rewrite);
    /// Drops the faults and the rewrites.
    void ClearPlan();
    /// How many requests whose first line contains `matching` the server has received.
    int Delivered(std::string_view matching) const;
    /// How many connections clients have opened.
    int Connections() const { return connections_; }

    /// The endpoints of a server that routes on the path alone, as the game server once did.
    struct PathRouting {
        std::vector<std::string> endpoints;           // such as "/BuyItem.ashx"
        std::vector<std::string> endpointsWithQuery;  // those that read their query; the others ignore it
    };
    /// From now on the proxy stands for that older server in front of today's: a request for any other path
    /// is answered 404 "No such endpoint" here, and one to an endpoint that ignored its query goes on without
    /// it.
    void RouteOnPathAlone(PathRouting routing);

private:
    struct Rule {
        ProxyFault fault;
        std::string matching;
        int times;
    };
    struct Rewriting {
        std::string matching;
        std::function<std::string(std::string_view)> rewrite;
    };

    void Accept();
    void Serve(int client);
    ProxyFault FaultFor(std::string_view firstLine);
    std::function<std::string(std::string_view)> RewriteFor(std::string_view firstLine) const;
    void NoteDelivered(std::string firstLine);
    std::optional<PathRouting> Routing() const;
    bool Stopping() const { return stopping_; }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> serverPort_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;

    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::vector<Rewriting> rewrites_;
    std::vector<std::string> delivered_;
    std::optional<PathRouting> routing_;
    std::list<std::jthread> workers_;
    std::jthread acceptor_;
};

}  // namespace VEY
