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
    pid_t opener = 0;
    if (posix_spawnp(&opener, program, nullptr, nullptr, arguments, environ) != 0) return false;
    openers_.push_back(opener);
    return true;
}

void DesktopHost::Poll() {
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace VEY::Platform
