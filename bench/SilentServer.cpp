/*
 * Measures how far a server that accepts connections but stays silent lengthens the slowest frame
 * of a game session. Each run steps a fresh session in its own temporary folder and times its
 * frames one by one. Runs against the silent server alternate with runs without it, and the
 * smallest result of either kind enters the ratio.
 */
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>

#include "Comparison.h"
#include "engine/core/Log.h"
#include "launch/Session.h"
#include "platform/Calendar.h"
#include "platform/system/Descriptor.h"
#include "progress/Api.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 7;
constexpr int kFrames = 600;
constexpr int kFramesBetweenRequests = 60;

// The system accepts connections on its behalf, and nobody ever reads from them.
class SilentServer {
public:
    SilentServer() {
        auto* name = reinterpret_cast<sockaddr*>(&address_);
        socklen_t size = sizeof address_;
        const int number = socket_.Number();
        // The address leaves the port at 0, so the system picks a free one; getsockname then
        // writes it into address_, where Url() reads it.
        if (bind(number, name, size) || listen(number, SOMAXCONN) || getsockname(number, name, &size))
            throw std::runtime_error("Cannot listen on the loopback interface");
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port)); }

private:
    Platform::Descriptor socket_{socket(AF_INET, SOCK_STREAM, 0)};
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

double SlowestFrame(const std::string& server) {
    const TempFolder folder;
    const Platform::SystemCalendar calendar;
    Session session({.dataFolder = folder / "data", .assetFolder = kAssetFolder, .server = server}, {},
                    calendar);
    World::Use<Log>().console = [](Severity, std::string_view) {};

    std::chrono::duration<double> slowest{};
    for (int frame = 1; frame <= kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        // Falls in frames 60, 120 and so on up to 600, inside the timed span, so a check that
        // blocked would show as a slow frame.
        if (frame % kFramesBetweenRequests == 0) Api::CheckConnectionToServer();
        session.GetGame().Step(1.f / 60);
        slowest = std::max<std::chrono::duration<double>>(slowest, Clock::now() - start);
    }
    return slowest.count();
}

double SilentOverAnswering() {
    const SilentServer server;
    double silent = SlowestFrame(server.Url());
    double answering = SlowestFrame("");
    // Starts at 1 because the first pair is measured above. The least of seven maxima discards
    // runs in which other load on the machine held up a frame.
    for (int round = 1; round < kRounds; ++round) {
        silent = std::min(silent, SlowestFrame(server.Url()));
        answering = std::min(answering, SlowestFrame(""));
    }
    return silent / answering;
}

const Registration kComparisons = {
    {"online: the slowest frame, a server that never answers over one that does", AtMost(1.25),
     SilentOverAnswering},
};

}  // namespace
}  // namespace VEY::Bench
