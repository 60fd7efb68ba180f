#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <set>
#include <thread>

namespace VEY::Brackwell::Server {
namespace {

constexpr std::size_t kWorkers = 8;

void Send(const Reply& reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, reply.isRecord ? "application/octet-stream" : "text/plain");
}

// The library would let a second server share the port, and each would get half of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

class GameServer::Listener final : private httplib::Server {
public:
    // Writes the port that it was given into `address`.
    Listener(Service& service, Address& address) : service_(service) {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        set_socket_options(ReuseAddressOnly);
        set_tcp_nodelay(true);
        AddRoutes();
        Bind(address);
        thread_ = std::jthread([this] {
            listen_after_bind();
            ended_ = true;
        });
    }

    ~Listener() override {
        // Until it runs, stop() would go unnoticed. Waiting here rather than at the start keeps the thread's
        // start, slow while the graphics driver is being loaded, off the game's start.
        while (!is_running() && !ended_) std::this_thread::yield();
        stop();
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const socket_t socket : connections_) shutdown(socket, SHUT_RD);
    }

private:
    void Bind(Address& address) {
        const int wanted = address.port;
        if (wanted == 0) address.port = bind_to_any_port(address.host);
        if (wanted == 0 ? address.port < 0 : !bind_to_port(address.host, wanted)) {
            throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", address.host, wanted));
        }
        // The library's queue holds five connections, and a sixth would wait a whole second.
        ::listen(svr_sock_, SOMAXCONN);
    }

    // Only a POST of plain bytes has its body read. All else is answered first, so the library buffers
    // nothing.
    void AddRoutes() {
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && !request.is_multipart_form_data())
                return HandlerResponse::Unhandled;
            Send(service_.Handle({request.method, request.target}), response);
            return HandlerResponse::Handled;
        });
        Post(".{0,64}",
             [this](const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& read) { Send(ServePost(request, read), response); });
    }

    // The library's own limit does not hold for a chunked or compressed body.
    Reply ServePost(const httplib::Request& request, const httplib::ContentReader& read) {
        std::string body;
        const bool whole = read([&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= kLargestBody;
        });
        if (!whole && body.size() <= kLargestBody) return {Status::BadRequest, "Malformed request"};
        return service_.Handle({request.method, request.target, body});
    }

    // One request to a connection. Connections are tracked, so that a silent client cannot delay the stop.
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = Admit(socket) && httplib::detail::process_client_socket(
                                                 socket, read_timeout_sec_, read_timeout_usec_,
                                                 write_timeout_sec_, write_timeout_usec_, serve);
        const std::scoped_lock lock(mutex_);
        connections_.erase(socket);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket) {
        const std::scoped_lock lock(mutex_);
        return !stopping_ && connections_.insert(socket).second;
    }

    Service& service_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

GameServer::GameServer(ServiceOptions options, Address address)
    : service_(std::move(options)),
      address_(std::move(address)),
      listener_(std::make_unique<Listener>(service_, address_)) {}

GameServer::~GameServer() = default;

std::string GameServer::Url() const {
    const bool isIpv6 = address_.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + address_.host + "]" : address_.host, address_.port);
}

}  // namespace VEY::Brackwell::Server
