#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "platform/Services.h"

namespace VEY::Platform {
class LocalPlatform;
}

namespace VEY::Brackwell {

struct GameOptions {
    std::filesystem::path assetFolder;
    std::uint64_t seed = 0;
    std::string startScene = "Loading";
    /// Ends in "/", so that an endpoint's name can follow.
    std::string serverUrl;
    bool devBuild = false;
    /// Then `serverUrl` is the development server's.
    bool devDatabase = false;
};

/// One run of the game: its world, and its way to everything outside. There is one at a time.
class Game {
public:
    /// The start scene is built by the first `Step`.
    Game(Platform::LocalPlatform& platform, GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Files, the calendar, HTTP and the rest: `Game::Services().data.Read("Settings.json")`.
    static Platform::Services& Services();
    static const std::string& ServerUrl() { return current_->options_.serverUrl; }
    static bool IsDevBuild() { return current_->options_.devBuild; }
    static bool IsDevDatabase() { return current_->options_.devDatabase; }

    /// Sets what saves the player's progress when the window is closed. It is skipped once `owner` is gone.
    static void OnWindowClosed(Ref<Component> owner, std::function<void()> save);

    /// Collects the platform's answers, then runs one frame.
    void Step(float realSeconds);
    /// What closing the window does: lets the game save, and ends it.
    void Close();
    /// True after `Close`, or after the game has asked its host to quit.
    bool HasEnded() const;
    /// True once the game has quit because it cannot go on.
    bool CannotGoOn() const;

private:
    static inline Game* current_ = nullptr;

    Platform::LocalPlatform& platform_;
    GameOptions options_;
    Ref<Component> saver_;
    std::function<void()> save_;
    std::unique_ptr<World> world_;
};

}  // namespace VEY::Brackwell
