#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

#include "server/Service.h"

namespace VEY::Brackwell {

/// The game server as it was before its endpoints refused the queries that they do not take: it routes on
/// the path alone, has only the endpoints that it had then, and reads the query of those two that took one.
/// Today's `Service` answers behind it, on 127.0.0.1.
class OlderServer {
public:
    /// Listens by the time it returns; throws std::runtime_error if it cannot.
    explicit OlderServer(Server::ServiceOptions options);
    OlderServer(const OlderServer&) = delete;
    OlderServer& operator=(const OlderServer&) = delete;
    ~OlderServer();

    int Port() const { return port_; }

private:
    Server::Reply Serve(const httplib::Request& request);

    Server::Service service_;
    httplib::Server listener_;
    int port_ = 0;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

}  // namespace VEY::Brackwell
