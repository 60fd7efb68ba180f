#pragma once

#include <memory>

#include "app/Game.h"
#include "launch/LaunchOptions.h"
#include "platform/LocalPlatform.h"

namespace VEY::Brackwell {

namespace Server {
class GameServer;
}

/// A game and all that it runs on: the platform's parts and, where no other is named, a server of its own.
/// A game on the development database talks to the development server only.
class Session {
public:
    struct Setup {
        /// Its asset folder and server address are filled in here.
        GameOptions game;
        /// Whether links really open in the player's browser.
        bool launchLinks = false;
    };

    /// Throws, with one line for the player, when a folder cannot be used.
    Session(LaunchOptions options, Setup setup, const Platform::Calendar& calendar);
    ~Session();

    Game& GetGame() { return *game_; }
    Platform::LocalPlatform& GetPlatform() { return *platform_; }
    /// Null unless the server runs in this process.
    Server::GameServer* OwnServer() { return server_.get(); }

    /// Tells the camera and the platform.
    void SetScreen(Platform::Screen screen);

private:
    std::string ChooseServer(const LaunchOptions& options, bool devDatabase,
                             const Platform::Calendar& calendar);

    std::unique_ptr<Platform::LocalPlatform> platform_;
    std::unique_ptr<Server::GameServer> server_;
    std::unique_ptr<Game> game_;
};

}  // namespace VEY::Brackwell
