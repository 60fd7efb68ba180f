#include "support/FaultProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/system/Descriptor.h"

namespace VEY {
namespace {

using Clock = std::chrono::steady_clock;
using Platform::Descriptor;

/// Every wait is cut into slices this long, so that a proxy that is going away never waits longer.
constexpr int kSliceMilliseconds = 50;
/// A client's connection that carries nothing for this long is closed, as proxies do.
constexpr auto kLongestIdle = std::chrono::seconds(120);
/// Longer than any client's time-out, and still an end for a client that never gives up.
constexpr auto kLongestStall = std::chrono::seconds(90);
constexpr auto kServerTime = std::chrono::seconds(30);
constexpr std::size_t kLargestHead = 64 << 10;
constexpr std::size_t kLargestBody = 32 << 20;

/// Makes the close that follows a reset in place of the orderly goodbye.
void AbortOnClose(int socket) {
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// False once `deadline` has passed or the proxy is stopping.
bool AwaitReadable(int descriptor, Clock::time_point deadline, const std::atomic<bool>& stopping) {
    pollfd watched{.fd = descriptor, .events = POLLIN, .revents = 0};
    while (!stopping && Clock::now() < deadline) {
        if (poll(&watched, 1, kSliceMilliseconds) > 0) return true;
    }
    return false;
}

bool SendAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

std::size_t ContentLength(std::string_view head) {
    const std::string lowered = Lowered(head);
    constexpr std::string_view kName = "\r\ncontent-length:";
    const std::size_t found = lowered.find(kName);
    if (found == std::string::npos) return 0;
    return std::stoul(lowered.substr(found + kName.size()));
}

/// The head without the header lines of these lower-case names, each followed by its colon.
std::string WithoutHeaders(std::string_view head, std::initializer_list<std::string_view> names) {
    std::string kept;
    for (std::size_t start = 0; start < head.size();) {
        const std::size_t end = head.find("\r\n", start) + 2;
        const std::string line = Lowered(head.substr(start, end - start));
        if (std::ranges::none_of(names, [&line](std::string_view name) { return line.starts_with(name); }))
            kept += head.substr(start, end - start);
        start = end;
    }
    return kept;
}

/// The head without the lines that belong to one connection: the proxy keeps its clients' connections open
/// whatever the server does with its own.
std::string WithoutConnectionHeaders(std::string_view head) {
    return WithoutHeaders(head, {"connection:", "keep-alive:"});
}

/// The head of a message whose body has become `length` bytes long.
std::string WithLength(std::string_view head, std::size_t length) {
    std::string changed = WithoutHeaders(head, {"content-length:"});
    changed.insert(changed.size() - 2, "Content-Length: " + std::to_string(length) + "\r\n");
    return changed;
}

struct Message {
    std::string head;  // up to and with the empty line
    std::string body;

    std::string Whole() const { return head + body; }
    std::string FirstLine() const { return head.substr(0, head.find("\r\n")); }
};

/// Reads whole HTTP messages of a connection, one after the other. Bodies have a length: neither the game
/// nor the server sends them in chunks.
class Reader {
public:
    Reader(int descriptor, const std::atomic<bool>& stopping)
        : descriptor_(descriptor), stopping_(stopping) {}

    /// None when the connection ends, breaks or stays silent past `deadline`.
    std::optional<Message> Next(Clock::time_point deadline) {
        std::size_t endOfHead;
        while ((endOfHead = buffer_.find("\r\n\r\n")) == std::string::npos) {
            if (buffer_.size() > kLargestHead || !Fill(deadline)) return std::nullopt;
        }
        Message message{buffer_.substr(0, endOfHead + 4), {}};
        const std::size_t length = ContentLength(message.head);
        if (length > kLargestBody) return std::nullopt;
        buffer_.erase(0, message.head.size());
        while (buffer_.size() < length) {
            if (!Fill(deadline)) return std::nullopt;
        }
        message.body = buffer_.substr(0, length);
        buffer_.erase(0, length);
        return message;
    }

private:
    bool Fill(Clock::time_point deadline) {
        if (!AwaitReadable(descriptor_, deadline, stopping_)) return false;
        char chunk[16 << 10];
        const ssize_t received = recv(descriptor_, chunk, sizeof chunk, 0);
        if (received <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(received));
        return true;
    }

    int descriptor_;
    const std::atomic<bool>& stopping_;
    std::string buffer_;
};

bool IsAmong(std::string_view path, const std::vector<std::string>& paths) {
    return std::ranges::find(paths, path) != paths.end();
}

/// The answer of a server that routes on the path alone, if it has no such endpoint; otherwise the request
/// is left as that server would read it.
std::optional<Message> RouteOnPath(Message& request, const FaultProxy::PathRouting& routing) {
    const std::size_t targetStart = request.head.find(' ') + 1;
    const std::string_view target =
        std::string_view(request.head).substr(targetStart, request.head.find(' ', targetStart) - targetStart);
    const std::string path(target.substr(0, target.find('?')));
    if (!IsAmong(path, routing.endpoints)) {
        constexpr std::string_view kText = "No such endpoint";
        return Message{"HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: " +
                           std::to_string(kText.size()) + "\r\n\r\n",
                       std::string(kText)};
    }
    if (!IsAmong(path, routing.endpointsWithQuery)) request.head.replace(targetStart, target.size(), path);
    return std::nullopt;
}

/// Sends the request to the server on a connection of its own, and tells `delivered` once it has gone.
std::optional<Message> Exchange(int serverPort, const Message& request, const std::atomic<bool>& stopping,
                                const std::function<void()>& delivered) {
    const Descriptor server(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address = Loopback(serverPort);
    if (connect(server.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !SendAll(server.Number(), request.Whole())) {
        return std::nullopt;
    }
    delivered();
    return Reader(server.Number(), stopping).Next(Clock::now() + kServerTime);
}

/// Holds on until the client closes its end, or the proxy goes away.
void HoldUntilClientLeaves(int client, const std::atomic<bool>& stopping) {
    const auto deadline = Clock::now() + kLongestStall;
    char ignored[256];
    while (AwaitReadable(client, deadline, stopping)) {
        if (recv(client, ignored, sizeof ignored, 0) <= 0) return;
    }
}

}  // namespace

FaultProxy::FaultProxy() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (listener_ >= 0) close(listener_);
        throw std::runtime_error("The fault proxy cannot listen");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::jthread([this] { Accept(); });
}

FaultProxy::~FaultProxy() {
    stopping_ = true;
    acceptor_ = {};
    std::list<std::jthread> workers;
    {
        const std::scoped_lock lock(mutex_);
        workers.swap(workers_);
    }
    workers.clear();
    close(listener_);
}

std::string FaultProxy::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void FaultProxy::Plan(ProxyFault fault, std::string matching, int times) {
    const std::scoped_lock lock(mutex_);
    rules_.push_back({fault, std::move(matching), times});
}

void FaultProxy::RouteOnPathAlone(PathRouting routing) {
    const std::scoped_lock lock(mutex_);
    routing_ = std::move(routing);
}

std::optional<FaultProxy::PathRouting> FaultProxy::Routing() const {
    const std::scoped_lock lock(mutex_);
    return routing_;
}

void FaultProxy::Rewrite(std::string matching, std::function<std::string(std::string_view)> rewrite) {
    const std::scoped_lock lock(mutex_);
    rewrites_.push_back({std::move(matching), std::move(rewrite)});
}

void FaultProxy::ClearPlan() {
    const std::scoped_lock lock(mutex_);
    rules_.clear();
    rewrites_.clear();
}

std::function<std::string(std::string_view)> FaultProxy::RewriteFor(std::string_view firstLine) const {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find_if(rewrites_, [firstLine](const Rewriting& rewriting) {
        return firstLine.find(rewriting.matching) != std::string_view::npos;
    });
    return found == rewrites_.end() ? nullptr : found->rewrite;
}

int FaultProxy::Delivered(std::string_view matching) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(delivered_, [matching](const std::string& line) {
        return line.find(matching) != std::string::npos;
    }));
}

ProxyFault FaultProxy::FaultFor(std::string_view firstLine) {
    const std::scoped_lock lock(mutex_);
    for (Rule& rule : rules_) {
        if (rule.times == 0 || firstLine.find(rule.matching) == std::string_view::npos) continue;
        if (rule.times != kForGood) --rule.times;
        return rule.fault;
    }
    return ProxyFault::Pass;
}

void FaultProxy::NoteDelivered(std::string firstLine) {
    const std::scoped_lock lock(mutex_);
    delivered_.push_back(std::move(firstLine));
}

void FaultProxy::Accept() {
    while (AwaitReadable(listener_, Clock::time_point::max(), stopping_)) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        ++connections_;
        const std::scoped_lock lock(mutex_);
        workers_.emplace_back([this, client] { Serve(client); });
    }
}

void FaultProxy::Serve(int descriptor) {
    const Descriptor client(descriptor);
    const int yes = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    Reader requests(descriptor, stopping_);
    while (std::optional<Message> request = requests.Next(Clock::now() + kLongestIdle)) {
        const ProxyFault fault = FaultFor(request->FirstLine());
        if (fault == ProxyFault::Refuse || serverPort_ == 0) return AbortOnClose(descriptor);

        const std::optional<PathRouting> routing = Routing();
        std::optional<Message> reply = routing ? RouteOnPath(*request, *routing) : std::nullopt;
        if (!reply)
            reply = Exchange(serverPort_, *request, stopping_, [&] { NoteDelivered(request->FirstLine()); });
        if (!reply) return AbortOnClose(descriptor);
        reply->head = WithoutConnectionHeaders(reply->head);
        if (const auto rewrite = RewriteFor(request->FirstLine())) {
            reply->body = rewrite(reply->body);
            reply->head = WithLength(reply->head, reply->body.size());
        }

        const std::string half = reply->head + reply->body.substr(0, reply->body.size() / 2);
        switch (fault) {
            case ProxyFault::Pass:
                if (!SendAll(descriptor, reply->Whole())) return;
                continue;
            case ProxyFault::DropReply: return;
            case ProxyFault::CutReply: SendAll(descriptor, half); return;
            case ProxyFault::ResetReply: SendAll(descriptor, half); return AbortOnClose(descriptor);
            case ProxyFault::Stall: return HoldUntilClientLeaves(descriptor, stopping_);
            case ProxyFault::Refuse: return;
        }
    }
}

}  // namespace VEY
