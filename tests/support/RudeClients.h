#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace VEY {

/// A client's connection to a server on 127.0.0.1, for sending what a well-behaved client would not.
class RawConnection {
public:
    /// Throws std::runtime_error if it cannot connect. A `receiveBuffer` in bytes makes the system hold no
    /// more than about so much of what comes while nobody reads it.
    explicit RawConnection(int port, int receiveBuffer = 0);
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&& other) noexcept;
    ~RawConnection();

    /// False if the server has closed the connection.
    bool Send(std::string_view bytes);
    /// What has come, until the server closes the connection; none if it is still open after `limit`.
    std::optional<std::string> ReadUntilClosed(std::chrono::milliseconds limit);
    /// What has come within `limit`, without waiting for the close.
    std::string ReadFor(std::chrono::milliseconds limit);
    /// Whether the server has closed it, looked at without waiting.
    bool IsClosed() const;

private:
    /// What has come within `limit`, and whether the server has closed the connection.
    std::pair<std::string, bool> Read(std::chrono::milliseconds limit);

    int socket_;
};

/// Connections that hold a server without finishing a request, as slow and idle clients do: the idle ones
/// send nothing, the slow ones a byte of a request head that never ends, each in turn. A connection that the
/// server closes is opened again, so that so many stay open.
class RudeClients {
public:
    RudeClients(int port, int idle, int slow,
                std::chrono::milliseconds byteEvery = std::chrono::milliseconds(100));
    RudeClients(const RudeClients&) = delete;
    RudeClients& operator=(const RudeClients&) = delete;
    /// Closes them all.
    ~RudeClients();

    /// How many the server has closed.
    int Closed() const { return closed_; }

private:
    void Run(const std::stop_token& stop);
    void Reopen(RawConnection& connection);

    int port_;
    std::chrono::milliseconds byteEvery_;
    std::vector<RawConnection> idle_;
    std::vector<RawConnection> slow_;
    std::atomic<int> closed_ = 0;
    std::jthread thread_;
};

}  // namespace VEY
