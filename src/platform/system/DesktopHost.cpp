#include "platform/system/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace VEY::Platform {
namespace {

// Anything else the opener might take for an option, or for a file to run.
bool IsLink(std::string_view url) {
    constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "amzn://"};
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

bool DesktopHost::OpenLink(std::string_view url) {
    if (!IsLink(url) || (launchLinks_ && !Launch(std::string(url)))) return false;
    openedLinks_.emplace_back(url);
    return true;
}

bool DesktopHost::Launch(std::string url) {
    char program[] = "xdg-open";
    char* const arguments[] = {program, url.data(), nullptr};
    // Only the standard three go along: whatever else is open (the libraries' sockets and pipes among them,
    // which are not all marked to close) is the game's alone.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    pid_t opener = 0;
    const bool started = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                         posix_spawnp(&opener, program, &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return false;
    openers_.push_back(opener);
    return true;
}

void DesktopHost::Poll() {
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace VEY::Platform
