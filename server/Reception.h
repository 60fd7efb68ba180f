#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace VEY::Brackwell::Server {

using Clock = std::chrono::steady_clock;

// How long a client may take. Waiting for a client costs no worker, so these bound only the connections held
// open; the reply's limit is the one that a client can hold a worker by.
struct ConnectionLimits {
    std::chrono::milliseconds idle{5000};           // silence before the request is whole
    std::chrono::milliseconds wholeRequest{10000};  // from the connection to the request's last byte
    std::chrono::milliseconds reply{5000};          // for the client to take in its reply
    // Connections whose requests are still coming; a new one closes the one silent longest. 0: half of the
    // files that the process may open, so that the server can always accept.
    std::size_t mostWaiting = 0;
};

// A connection that is closed with this object.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    int Descriptor() const { return descriptor_; }
    // All of `bytes`, waiting for room until `deadline`; false if the client did not take them.
    bool SendAll(std::string_view bytes, Clock::time_point deadline) const;

private:
    int descriptor_;
};

// A request whose bytes have all come, with the connection to answer it on.
struct ArrivedRequest {
    Socket connection;
    std::string bytes;
};

// One thread waits on every connection at once until its request has come whole, and only then hands it on,
// so that a slow or silent client holds no worker. A connection that goes past a limit is closed unanswered.
class Reception {
public:
    using Handler = std::function<void(ArrivedRequest)>;

    // `handOn` is called on the reception's thread, and must not wait.
    Reception(ConnectionLimits limits, Handler handOn);
    // Closes the connections that are still waiting.
    ~Reception();

    void Admit(Socket connection);

private:
    struct Waiting;

    void Run(const std::stop_token& stop);
    void TakeAdmitted(std::vector<Waiting>& waiting);
    // False once the connection is done with: handed on, closed by the client, or broken.
    bool Receive(Waiting& connection);
    Clock::time_point DeadlineOf(const Waiting& connection) const;

    ConnectionLimits limits_;
    std::size_t mostWaiting_;
    Handler handOn_;
    Socket wake_;  // an eventfd, to break the wait for a new connection or the stop
    std::mutex mutex_;
    std::vector<Socket> admitted_;
    std::jthread thread_;  // last, so that it ends before the rest goes
};

}  // namespace VEY::Brackwell::Server
