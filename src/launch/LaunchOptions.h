#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Device.h"

namespace VEY::Brackwell {

/// The exit status of a program given an option that cannot be used.
inline constexpr int kUnusableOption = 2;

/// The value of `LaunchOptions::server` for playing with no server at all.
inline constexpr const char* kNoServer = "none";

/// What the game's programs have in common. An empty value stands for its default.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// An address, or `kNoServer`. By default the build's address or, without one, a server in this process.
    std::string server;
    /// The same for a game on the development database; by default the build's development address.
    std::string devServer;
    Platform::Device device;
    bool fullscreen = false;
};

/// An option that only one program has. A `bool` makes it a flag.
struct OwnOption {
    std::string name;
    std::variant<bool*, int*, std::uint64_t*, std::string*> value;
    std::string help;
    /// For a text: what is wrong with it, or nothing.
    std::function<std::string(const std::string&)> check = {};
};

/// What is wrong with a server address given on the command line, or nothing.
std::string CheckServer(const std::string& server);

/// The text on one line, with its line breaks and other control characters shown as escapes.
std::string OneLine(std::string_view text);

/// Reads the common options and the program's own. Returns the exit code if the program is to end
/// here, having printed the help (the footer last), the version, or one line on what is wrong.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description,
                                   LaunchOptions& options, const std::vector<OwnOption>& own = {},
                                   const std::string& footer = {});

/// Throws unless a screen can have this size.
void CheckScreenSize(int width, int height);

/// The folder that was asked for, or else the one that was built or installed with this program.
/// Throws when it does not hold the game's assets.
std::filesystem::path FindAssetFolder(const LaunchOptions& options);

}  // namespace VEY::Brackwell
