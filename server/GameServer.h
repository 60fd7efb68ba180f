#pragma once

#include <memory>
#include <string>

#include "server/Reception.h"
#include "server/Service.h"

namespace VEY::Brackwell::Server {

struct Address {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free one
};

// The service over HTTP, on threads of its own, for as long as this object lives.
class GameServer {
public:
    // Listens by the time it returns. Throws std::runtime_error if the database or the address cannot be
    // used.
    explicit GameServer(ServiceOptions options, Address address = {}, ConnectionLimits limits = {});
    ~GameServer();

    // The base address for the game, ending in "/".
    std::string Url() const;
    int Port() const { return address_.port; }
    Service& GetService() { return service_; }

private:
    class Listener;

    Service service_;
    Address address_;
    std::unique_ptr<Listener> listener_;
};

}  // namespace VEY::Brackwell::Server
