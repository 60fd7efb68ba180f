#include "server/Reception.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "server/Messages.h"

namespace VEY::Brackwell::Server {
namespace {

// Beyond these the request is handed on as it stands, and refused there: the library answers a head this long
// with 414 or 400, and reads no more than a body's limit before it answers 413.
constexpr std::size_t kLargestHead = 64 << 10;
constexpr std::size_t kLargestRequest = kLargestHead + 2 * kLargestBody;  // room for a chunked body's framing

// A chunk's size with its extensions; a longer line is the library's to refuse, and is not searched again and
// again for its end.
constexpr std::size_t kLongestChunkLine = 1 << 10;

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The header line named `name` in `head`, from its first byte to just after its '\n', or npos.
std::pair<std::size_t, std::size_t> FindHeader(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find('\n') + 1; at < head.size();) {
        const std::size_t end = std::min(head.find('\n', at), head.size() - 1) + 1;
        const std::string_view line = head.substr(at, end - at);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && EqualsIgnoringCase(line.substr(0, colon), name))
            return {at, end};
        at = end;
    }
    return {std::string_view::npos, std::string_view::npos};
}

std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name) {
    const auto [at, end] = FindHeader(head, name);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view line = head.substr(at, end - at);
    return Trimmed(line.substr(line.find(':') + 1));
}

// Where a request ends, found as its bytes come in, with no byte looked at twice (bar a line that is not yet
// whole), so that a client that sends one byte at a time costs no more than one that sends them all at once.
class RequestFrame {
public:
    // `received` has only grown since the last call.
    bool IsWhole(std::string_view received) {
        if (received.size() >= kLargestRequest) return true;
        if (headEnd_ == 0 && !FindHeadEnd(received)) return received.size() > kLargestHead;
        switch (body_) {
            case Body::None: return true;
            case Body::Counted: return received.size() - headEnd_ >= counted_;
            case Body::Chunked: return HasLastChunk(received);
        }
        return true;
    }

    bool ExpectsContinue() const { return expectsContinue_; }

private:
    enum class Body { None, Counted, Chunked };

    bool FindHeadEnd(std::string_view received) {
        constexpr std::string_view kBlankLine = "\r\n\r\n";
        const std::size_t from = searched_ < kBlankLine.size() ? 0 : searched_ - kBlankLine.size() + 1;
        searched_ = received.size();
        const std::size_t found = received.find(kBlankLine, from);
        return found != std::string_view::npos && Framed(received, found + kBlankLine.size());
    }

    bool Framed(std::string_view received, std::size_t headEnd) {
        headEnd_ = headEnd;
        nextLine_ = headEnd;
        const std::string_view head = received.substr(0, headEnd);
        expectsContinue_ = EqualsIgnoringCase(HeaderValue(head, "Expect").value_or(""), "100-continue");
        if (EqualsIgnoringCase(HeaderValue(head, "Transfer-Encoding").value_or(""), "chunked")) {
            body_ = Body::Chunked;
        } else if (const auto length = HeaderValue(head, "Content-Length")) {
            std::uint64_t count = 0;
            const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), count);
            // A length that cannot be read is the library's to refuse.
            body_ =
                error == std::errc() && end == length->data() + length->size() ? Body::Counted : Body::None;
            counted_ = std::min<std::uint64_t>(count, kLargestBody + 1);
        }
        return true;
    }

    bool HasLastChunk(std::string_view received) {
        for (;;) {
            const std::size_t lineEnd = received.find('\n', nextLine_);
            if (lineEnd == std::string_view::npos) return received.size() - nextLine_ > kLongestChunkLine;
            // The library takes no trailers: the line after the last chunk ends the body, or is refused.
            if (afterLastChunk_) return true;
            const std::string_view line = Trimmed(received.substr(nextLine_, lineEnd - nextLine_));
            std::uint64_t size = 0;
            const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
            if (error != std::errc() || size > kLargestRequest) return true;  // the library's to refuse
            if (size == 0) {
                afterLastChunk_ = true;
                nextLine_ = lineEnd + 1;
                continue;
            }
            const std::size_t next = lineEnd + 1 + size + 2;  // the data and its "\r\n"
            if (next > received.size()) return false;
            nextLine_ = next;
        }
    }

    std::size_t searched_ = 0;
    std::size_t headEnd_ = 0;  // 0 until the head has come
    bool expectsContinue_ = false;
    Body body_ = Body::None;
    std::uint64_t counted_ = 0;
    std::size_t nextLine_ = 0;  // of the chunked body
    bool afterLastChunk_ = false;
};

int MillisecondsUntil(Clock::time_point when) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

// The rest is left to the workers' connections, the database and, in the game's own process, the game.
std::size_t HalfTheOpenFiles() {
    constexpr std::size_t kFewest = 16;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 1 << 15;
    return std::max<std::size_t>(files.rlim_cur / 2, kFewest);
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
    if (this != &other) {
        Socket gone(std::exchange(descriptor_, std::exchange(other.descriptor_, -1)));
    }
    return *this;
}

Socket::~Socket() {
    if (descriptor_ < 0) return;
    shutdown(descriptor_, SHUT_RDWR);
    close(descriptor_);
}

bool Socket::SendAll(std::string_view bytes, Clock::time_point deadline) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        pollfd room{.fd = descriptor_, .events = POLLOUT, .revents = 0};
        if (Clock::now() >= deadline || poll(&room, 1, MillisecondsUntil(deadline)) == 0) return false;
    }
    return true;
}

struct Reception::Waiting {
    Socket connection;
    std::string received;
    RequestFrame frame;
    bool continued = false;
    Clock::time_point admitted = Clock::now();
    Clock::time_point lastHeard = admitted;
};

Reception::Reception(ConnectionLimits limits, Handler handOn)
    : limits_(limits),
      mostWaiting_(limits.mostWaiting > 0 ? limits.mostWaiting : HalfTheOpenFiles()),
      handOn_(std::move(handOn)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_.Descriptor() < 0) throw std::runtime_error("Cannot make the server's event");
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Reception::~Reception() {
    thread_.request_stop();
    const std::uint64_t one = 1;
    (void)!write(wake_.Descriptor(), &one, sizeof one);
    thread_.join();
}

void Reception::Admit(Socket connection) {
    fcntl(connection.Descriptor(), F_SETFL, fcntl(connection.Descriptor(), F_GETFL) | O_NONBLOCK);
    {
        const std::scoped_lock lock(mutex_);
        admitted_.push_back(std::move(connection));
    }
    const std::uint64_t one = 1;
    (void)!write(wake_.Descriptor(), &one, sizeof one);
}

Clock::time_point Reception::DeadlineOf(const Waiting& connection) const {
    return std::min(connection.lastHeard + limits_.idle, connection.admitted + limits_.wholeRequest);
}

void Reception::Run(const std::stop_token& stop) {
    std::vector<Waiting> waiting;
    std::vector<Waiting> kept;
    std::vector<pollfd> polled;
    while (!stop.stop_requested()) {
        polled.assign(1, {.fd = wake_.Descriptor(), .events = POLLIN, .revents = 0});
        auto nextDeadline = Clock::time_point::max();
        for (const Waiting& connection : waiting) {
            polled.push_back({.fd = connection.connection.Descriptor(), .events = POLLIN, .revents = 0});
            nextDeadline = std::min(nextDeadline, DeadlineOf(connection));
        }
        const int timeout = waiting.empty() ? -1 : MillisecondsUntil(nextDeadline);
        if (poll(polled.data(), polled.size(), timeout) < 0) continue;  // a signal

        const auto now = Clock::now();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Waiting& connection = waiting[i];
            if (polled[i + 1].revents != 0 && !Receive(connection)) continue;
            if (now >= DeadlineOf(connection)) continue;  // closed unanswered
            kept.push_back(std::move(connection));
        }
        std::swap(waiting, kept);
        kept.clear();  // closes those that were not kept
        if (polled[0].revents != 0) TakeAdmitted(waiting);
    }
}

void Reception::TakeAdmitted(std::vector<Waiting>& waiting) {
    std::uint64_t count = 0;
    (void)!read(wake_.Descriptor(), &count, sizeof count);
    const std::scoped_lock lock(mutex_);
    for (Socket& connection : admitted_) {
        if (waiting.size() >= mostWaiting_) {
            // Room for the newcomer, rather than a server that cannot accept anybody until some fall silent.
            const auto longestSilent = std::ranges::min_element(waiting, {}, &Waiting::lastHeard);
            std::iter_swap(longestSilent, waiting.end() - 1);
            waiting.pop_back();
        }
        waiting.push_back({.connection = std::move(connection)});
    }
    admitted_.clear();
}

bool Reception::Receive(Waiting& connection) {
    const auto handOn = [&] {
        if (connection.continued) {
            // Answered here already; the library would answer it a second time.
            const auto [at, end] = FindHeader(connection.received, "Expect");
            connection.received.erase(at, end - at);
        }
        handOn_({std::move(connection.connection), std::move(connection.received)});
        return false;
    };
    std::array<char, 16 << 10> chunk{};
    for (;;) {
        const ssize_t count = recv(connection.connection.Descriptor(), chunk.data(), chunk.size(), 0);
        if (count > 0) {
            connection.received.append(chunk.data(), static_cast<std::size_t>(count));
            connection.lastHeard = Clock::now();
            if (connection.frame.IsWhole(connection.received)) return handOn();
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // The client will send no more: what came is answered as it stands.
        return count == 0 && !connection.received.empty() ? handOn() : false;
    }
    if (connection.frame.ExpectsContinue() && !connection.continued) {
        connection.continued = connection.connection.SendAll(kContinue, Clock::now());
    }
    return true;
}

}  // namespace VEY::Brackwell::Server
