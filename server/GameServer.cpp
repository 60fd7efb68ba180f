#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netdb.h>

#include <cstdlib>
#include <optional>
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

// Runs each task on the thread that accepts the connection: all that it does is hand the connection on.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// Its threads are joined however the server's start ends.
class Workers final : public httplib::ThreadPool {
public:
    using ThreadPool::ThreadPool;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() override { shutdown(); }
};

using AddressQuery = int (*)(int, sockaddr*, socklen_t*);

void NameAddress(int socket, AddressQuery query, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host.data();
    port = std::atoi(service.data());
}

// A request that has come whole, read from memory, so that the library can never wait on its client. The
// reply goes to the connection, which must take it in within the limit from its first byte.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(const ArrivedRequest& request, std::chrono::milliseconds replyLimit)
        : request_(request), replyLimit_(replyLimit) {}

    bool is_readable() const override { return read_ < request_.bytes.size(); }
    bool is_writable() const override { return !deadline_ || Clock::now() < *deadline_; }

    ssize_t read(char* data, std::size_t size) override {
        const std::size_t count = request_.bytes.copy(data, size, read_);
        read_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        if (!deadline_) deadline_ = Clock::now() + replyLimit_;
        return request_.connection.SendAll({data, size}, *deadline_) ? static_cast<ssize_t>(size) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        NameAddress(socket(), getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        NameAddress(socket(), getsockname, ip, port);
    }
    socket_t socket() const override { return request_.connection.Descriptor(); }

private:
    const ArrivedRequest& request_;
    std::chrono::milliseconds replyLimit_;
    std::optional<Clock::time_point> deadline_;
    std::size_t read_ = 0;
};

}  // namespace

// The library accepts and answers; the reception waits for each request to come whole, and only then does a
// worker take it up, so that no client can keep the workers from the others.
class GameServer::Listener final : private httplib::Server {
public:
    // Writes the port that it was given into `address`.
    Listener(Service& service, Address& address, ConnectionLimits limits)
        : service_(service), limits_(limits), reception_(limits, [this](ArrivedRequest request) {
              // Shared, since a task must be copyable.
              auto arrived = std::make_shared<ArrivedRequest>(std::move(request));
              workers_.enqueue([this, arrived] { Answer(*arrived); });
          }) {
        new_task_queue = [] { return new AtOnce; };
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
        // The connections still waiting are closed by the reception; those being answered take no longer than
        // their reply's limit.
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

    // Each connection as it is accepted. It carries one request, and closes once that has been answered.
    bool process_and_close_socket(socket_t socket) override {
        reception_.Admit(Socket(socket));
        return true;
    }

    void Answer(const ArrivedRequest& request) {
        ArrivedStream stream(request, limits_.reply);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }

    Service& service_;
    ConnectionLimits limits_;
    Workers workers_{kWorkers};
    Reception reception_;  // after the workers, as it hands them requests
    std::atomic<bool> ended_ = false;
    std::jthread thread_;  // last, so that it is joined before the rest goes
};

GameServer::GameServer(ServiceOptions options, Address address, ConnectionLimits limits)
    : service_(std::move(options)),
      address_(std::move(address)),
      listener_(std::make_unique<Listener>(service_, address_, limits)) {}

GameServer::~GameServer() = default;

std::string GameServer::Url() const {
    const bool isIpv6 = address_.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + address_.host + "]" : address_.host, address_.port);
}

}  // namespace VEY::Brackwell::Server
