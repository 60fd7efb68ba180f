#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <optional>

#include "BuildSettings.h"
#include "server/GameServer.h"
#include "server/PriceList.h"

namespace {

using namespace VEY::Brackwell;

constexpr int kDefaultPort = 8470;

struct Options {
    Server::ServiceOptions service;
    Server::Address address{.port = kDefaultPort};
    std::optional<bool> maintenance;
    std::optional<std::string> minVersion;
};

void Complain(std::string_view text) {
    fmt::print(stderr, "brackwell-server: {}\n", text);
}

void Describe(CLI::App& app, Options& options) {
    options.service = {
        .databaseFile = "brackwell-server.sqlite",
        .assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets",
        .clock = [] { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); },
        .reportFault = Complain};
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", std::string(VEY::BuildSettings::kVersion));
    app.add_option("--port", options.address.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--bind", options.address.host, "Address to listen on");
    app.add_option("--db", options.service.databaseFile, "Database file, made if it is missing");
    app.add_option("--assets", options.service.assetFolder, "The game's asset folder, for the prices");
    app.add_option("--maintenance", options.maintenance,
                   "Switch the database's maintenance on or off, and exit");
    app.add_option("--min-version", options.minVersion, "Set the oldest game version to accept, and exit");
}

// A server that is running on the same database sees the change at its next request.
void ChangeSettings(const Options& options) {
    Server::Service service(options.service);
    if (options.maintenance) service.SetMaintenance(*options.maintenance);
    if (options.minVersion) service.SetMinVersion(*options.minVersion);
}

void ServeUntilStopped(const Options& options) {
    // Blocked before any thread starts, so that they all inherit that and only sigwait sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Better to learn of a wrong folder now than from the first player who buys something.
    const Server::PriceList checked(options.service.assetFolder);
    const Server::GameServer server(options.service, options.address);
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

// Only a failed allocation can escape, and it ends the program just as well.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app("The Brackwell game server", "brackwell-server");
    try {
        Options options;
        Describe(app, options);
        app.parse(argc, argv);
        if (options.maintenance || options.minVersion) {
            ChangeSettings(options);
        } else {
            ServeUntilStopped(options);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        Complain(error.what());
        return EXIT_FAILURE;
    }
}
