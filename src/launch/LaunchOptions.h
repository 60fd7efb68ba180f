#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Device.h"

namespace CLI {
class App;
}

namespace VEY::Brackwell {

/// The value of `LaunchOptions::server` for playing with no server at all.
inline constexpr const char* kNoServer = "none";

/// What the game's programs have in common. An empty value stands for its default.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// An address, or `kNoServer`. By default the build's address or, without one, a server in this process.
    std::string server;
    Platform::Device device;
    bool fullscreen = false;
};

/// Reads the common options, and those that `addOwn` declares. Returns the exit code if the program is to end
/// here, having printed the help, the version, or one line on what is wrong.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description,
                                   LaunchOptions& options, const std::function<void(CLI::App&)>& addOwn = {});

/// Throws unless a screen can have this size.
void CheckScreenSize(int width, int height);

/// The folder that was asked for, or else the one that was built or installed with this program.
/// Throws when it does not hold the game's assets.
std::filesystem::path FindAssetFolder(const LaunchOptions& options);

}  // namespace VEY::Brackwell
