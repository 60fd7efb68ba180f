/*
 * Reads the command line into LaunchOptions, and finds the folder with the game's assets. The
 * readers for folders and sizes run inside the parse and refuse a value by throwing;
 * ReadCommandLine turns that, like the parser's own errors, into one line on stderr and an exit
 * code. FindAssetFolder works on the options afterwards and leaves its exception to the caller.
 */
#include "launch/LaunchOptions.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "BuildSettings.h"
#include "platform/Http.h"

namespace VEY::Brackwell {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

// The number must fill the text: "720p", " 720" and an empty text are refused, and so is one too
// large for an int. A negative number passes here and is left to CheckScreenSize.
bool ReadWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

void ReadSize(std::string_view text, Platform::Screen& screen) {
    // Splits at the first x, so "1280x720x2" fails on its second half, "720x2". The width may
    // already be stored when the height is refused.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos || !ReadWhole(text.substr(0, x), screen.width) ||
        !ReadWhole(text.substr(x + 1), screen.height)) {
        throw std::runtime_error(fmt::format("--size: \"{}\" is not a size such as 1280x720", text));
    }
    CheckScreenSize(screen.width, screen.height);
}

void AddOwn(CLI::App& app, const OwnOption& option) {
    // The parser keeps references to the targets and fills them while parsing, so they must
    // outlive it. A check is ignored for a flag.
    if (bool* const* flag = std::get_if<bool*>(&option.value)) {
        app.add_flag(option.name, **flag, option.help);
    } else {
        CLI::Option* added = std::visit(
            [&](auto* value) { return app.add_option(option.name, *value, option.help); }, option.value);
        if (option.check) added->check(option.check);
    }
}

/// A folder as a shell would have read it: a leading "~/" is the home folder. An empty name is refused, for
/// it would stand for the default folder, which holds the player's own saves.
std::filesystem::path ReadFolder(std::string_view option, const std::string& text) {
    if (text.empty()) throw std::runtime_error(fmt::format("{}: an empty name is no folder", option));
    if (text != "~" && !text.starts_with("~/")) return text;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        throw std::runtime_error(
            fmt::format("{}: \"{}\" starts at the home folder, but HOME is not set", option, text));
    }
    // "~/saves" becomes "saves" under the home folder. A lone "~" has one character, and substr(2)
    // would throw for it, hence the min.
    return std::filesystem::path(home) / text.substr(std::min<std::size_t>(2, text.size()));
}

void AddFolder(CLI::App& app, const std::string& option, std::filesystem::path& folder,
               const std::string& help) {
    // Runs during the parse, after this function has returned: the option's name is therefore
    // copied, and the folder must live on in the caller.
    app.add_option_function<std::string>(
           option, [&folder, option](const std::string& text) { folder = ReadFolder(option, text); }, help)
        ->type_name("DIR");
}

bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code unreadable;
    // The error code keeps an unreadable folder from throwing; it counts as one without assets.
    return std::filesystem::is_directory(folder / "resources/templates", unreadable);
}

}  // namespace

std::string CheckServer(const std::string& server) {
    if (server == kNoServer) return "";
    std::string refusal;
    try {
        refusal = Platform::AddressRefusal(server);
    } catch (const std::runtime_error&) {
        // Without the HTTP library no request goes anywhere, and the game plays on without a server.
        return "";
    }
    return refusal.empty() ? "" : fmt::format("\"{}\" cannot be used: {}", server, refusal);
}

std::string OneLine(std::string_view text) {
    std::string line;
    for (const char letter : text) {
        switch (letter) {
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            case '\t': line += "\\t"; break;
            default:
                // Where char is signed, the bytes of UTF-8 letters are negative and would pass for
                // control characters. The cast keeps them as they are, while an escape character
                // becomes "\x1b".
                if (const auto code = static_cast<unsigned char>(letter); code < ' ' || code == 0x7f) {
                    line += fmt::format("\\x{:02x}", code);
                } else {
                    line += letter;
                }
        }
    }
    return line;
}

std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description,
                                   LaunchOptions& options, const std::vector<OwnOption>& own,
                                   const std::string& footer) {
    CLI::App app(description);
    app.footer(footer);
    AddFolder(app, "--data-dir", options.dataFolder, "Where saves and settings are kept");
    AddFolder(app, "--assets", options.assetFolder, "Where the pictures, sounds and levels are");
    app.add_option("--server", options.server,
                   "The game server's address, or \"none\"; by default a local one")
        ->type_name("URL")
        ->check(CheckServer);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { ReadSize(size, options.device.screen); },
           "The size of the window (1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen; F11 switches");
    app.set_version_flag("--version", fmt::format("Brackwell {}", BuildSettings::kVersion));
    for (const OwnOption& option : own) AddOwn(app, option);

    // Help and version arrive as CLI::Success, which is itself a runtime_error, so it must be
    // caught first or they would be reported as failures.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return app.exit(done);
    } catch (const std::runtime_error& failure) {
        // The message may quote the player's own argument, line breaks included, hence OneLine.
        fmt::print(stderr, "{}: {} (see --help)\n", std::filesystem::path(argv[0]).filename().string(),
                   OneLine(failure.what()));
        return kUnusableOption;
    }
    return std::nullopt;
}

void CheckScreenSize(int width, int height) {
    // Both limits are allowed: 160x8192 passes, 8193x720 and 1280x159 do not.
    if (std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide) return;
    throw std::runtime_error(fmt::format("a screen is from {} to {} pixels each way, not {}x{}",
                                         kSmallestSide, kLargestSide, width, height));
}

std::filesystem::path FindAssetFolder(const LaunchOptions& options) {
    std::filesystem::path folder = options.assetFolder;
    if (folder.empty()) {
        // For a program at /opt/game/bin/brackwell the prefix is /opt/game, which gives
        // /opt/game/share/brackwell if that holds assets, and /opt/game/assets otherwise.
        const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        const auto installed = prefix / "share/brackwell";
        folder = HoldsAssets(installed) ? installed : prefix / "assets";
    }
    // Applies to a folder that was asked for as well: a wrong one is an error, and the default
    // does not step in.
    if (!HoldsAssets(folder)) {
        throw std::runtime_error(fmt::format("the game's assets are not in \"{}\"", folder.string()));
    }
    return folder;
}

}  // namespace VEY::Brackwell
