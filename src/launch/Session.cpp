#include "launch/Session.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "engine/graphics/Camera.h"
#include "platform/Calendar.h"
#include "server/GameServer.h"

namespace VEY::Brackwell {
namespace {

// Nothing can listen on port 0, so every request fails at once, as it does without a network.
constexpr const char* kNowhere = "http://127.0.0.1:0/";

void ReportServerFault(std::string_view fault) {
    fmt::print(stderr, "local server: {}\n", fault);
}

// The address asked for or else the build's: on the development database, that of the development server.
// "none" means no server at all, whichever the database.
std::string NamedServer(const LaunchOptions& options, bool devDatabase) {
    if (options.server == kNoServer || !devDatabase)
        return options.server.empty() ? std::string(BuildSettings::kServerUrl) : options.server;
    return options.devServer.empty() ? std::string(BuildSettings::kDevServerUrl) : options.devServer;
}

}  // namespace

Session::Session(LaunchOptions options, Setup setup, const Platform::Calendar& calendar) {
    options.assetFolder = FindAssetFolder(options);
    if (options.dataFolder.empty()) options.dataFolder = Platform::DefaultDataFolder("brackwell");
    platform_ = std::make_unique<Platform::LocalPlatform>(
        Platform::PlatformOptions{.dataFolder = options.dataFolder,
                                  .assetFolder = options.assetFolder,
                                  .device = options.device,
                                  .launchLinks = setup.launchLinks},
        calendar);

    setup.game.assetFolder = options.assetFolder;
    setup.game.devBuild |= BuildSettings::kDevBuild;
    setup.game.devDatabase |= BuildSettings::kDevDatabase;
    setup.game.serverUrl = ChooseServer(options, setup.game.devDatabase, calendar);
    game_ = std::make_unique<Game>(*platform_, std::move(setup.game));
    SetScreen(options.device.screen);
}

Session::~Session() {
    game_.reset();
    // The platform's open connections would keep the server's threads waiting.
    platform_.reset();
}

void Session::SetScreen(Platform::Screen screen) {
    Camera::Main().screenSize = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    platform_->SetScreen(screen);
}

std::string Session::ChooseServer(const LaunchOptions& options, bool devDatabase,
                                  const Platform::Calendar& calendar) {
    const std::string named = NamedServer(options, devDatabase);
    if (named == kNoServer) return kNowhere;
    if (!named.empty()) return named.ends_with('/') ? named : named + '/';

    try {
        // The database makes its folder, readable by its owner only.
        const std::filesystem::path folder = options.dataFolder / "server";
        server_ = std::make_unique<Server::GameServer>(Server::ServiceOptions{
            // Players on the development database never meet the live ones.
            .databaseFile = folder / (devDatabase ? "brackwell-dev.db" : "brackwell.db"),
            .assetFolder = options.assetFolder,
            .clock = [&calendar] { return calendar.Now(); },
            .reportFault = ReportServerFault,
        });
        return server_->Url();
    } catch (const std::exception& failure) {
        // The game can be played without it.
        ReportServerFault(failure.what());
        return kNowhere;
    }
}

}  // namespace VEY::Brackwell
