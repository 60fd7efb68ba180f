#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/Host.h"

namespace VEY::Platform {

class DesktopHost final : public Host {
public:
    explicit DesktopHost(bool launchLinks) : launchLinks_(launchLinks) {}

    bool OpenLink(std::string_view url) override;
    void Quit() override { quitRequested_ = true; }

    // Collects the link openers that have ended.
    void Poll();
    bool QuitRequested() const { return quitRequested_; }
    const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

private:
    bool Launch(std::string url);

    bool launchLinks_;
    bool quitRequested_ = false;
    std::vector<std::string> openedLinks_;
    std::vector<pid_t> openers_;
};

}  // namespace VEY::Platform
