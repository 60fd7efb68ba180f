#include "support/RudeClients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace VEY {
namespace {

using Clock = std::chrono::steady_clock;

/// The head that the slow clients send, a byte at a time: after it, a header line that goes on for ever.
constexpr std::string_view kEndlessHead = "POST /ProgressSync.ashx HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";

int MillisecondsUntil(Clock::time_point when) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
    return static_cast<int>(std::max<std::int64_t>(left, 0));
}

}  // namespace

RawConnection::RawConnection(int port, int receiveBuffer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (socket_ >= 0) close(socket_);
        throw std::runtime_error("Cannot connect to port " + std::to_string(port));
    }
}

RawConnection::RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

RawConnection& RawConnection::operator=(RawConnection&& other) noexcept {
    std::swap(socket_, other.socket_);
    return *this;
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) close(socket_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::string> RawConnection::ReadUntilClosed(std::chrono::milliseconds limit) {
    auto [received, closed] = Read(limit);
    if (!closed) return std::nullopt;
    return received;
}

std::string RawConnection::ReadFor(std::chrono::milliseconds limit) {
    return Read(limit).first;
}

std::pair<std::string, bool> RawConnection::Read(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    std::string received;
    char buffer[4096];
    pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
    while (poll(&watched, 1, MillisecondsUntil(deadline)) > 0) {
        const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
        if (count <= 0) return {received, true};  // a reset closes it too
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return {received, false};
}

bool RawConnection::IsClosed() const {
    char byte = 0;
    const ssize_t count = recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

RudeClients::RudeClients(int port, int idle, int slow, std::chrono::milliseconds byteEvery)
    : port_(port), byteEvery_(byteEvery) {
    for (int i = 0; i < idle; ++i) idle_.emplace_back(port);
    for (int i = 0; i < slow; ++i) slow_.emplace_back(port);
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

RudeClients::~RudeClients() {
    thread_.request_stop();
    thread_.join();
}

void RudeClients::Reopen(RawConnection& connection) {
    ++closed_;
    try {
        connection = RawConnection(port_);
    } catch (const std::runtime_error&) {
        // The server has gone; the closed one stays, and is tried again.
    }
}

void RudeClients::Run(const std::stop_token& stop) {
    std::vector<std::size_t> sent(slow_.size(), 0);
    while (!stop.stop_requested()) {
        for (RawConnection& connection : idle_) {
            if (connection.IsClosed()) Reopen(connection);
        }
        for (std::size_t i = 0; i < slow_.size(); ++i) {
            const char next = sent[i] < kEndlessHead.size() ? kEndlessHead[sent[i]] : 'a';
            if (!slow_[i].IsClosed() && slow_[i].Send({&next, 1})) {
                ++sent[i];
                continue;
            }
            Reopen(slow_[i]);
            sent[i] = 0;
        }
        std::this_thread::sleep_for(byteEvery_);
    }
}

}  // namespace VEY
