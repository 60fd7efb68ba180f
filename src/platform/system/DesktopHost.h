/*
 * Hands links to the desktop's opener program, and keeps the opened links and the quit request for
 * its owner to read. Poll has to be called now and then, or ended openers remain as zombie
 * processes.
 */
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Host.h"

namespace VEY::Platform {

class DesktopHost final : public Host {
public:
    explicit DesktopHost(bool launchLinks) : launchLinks_(launchLinks) {}

    bool OpenLink(std::string_view url) override;
    void Quit(Ending ending) override {
        // The first ending stands; later calls do not replace it.
        if (!ending_) ending_ = ending;
    }

    // Collects the link openers that have ended.
    void Poll();
    std::optional<Ending> QuitRequested() const { return ending_; }
    const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

private:
    bool Launch(std::string url);

    // When false, OpenLink starts nothing but still records an acceptable link and reports
    // success.
    bool launchLinks_;
    std::optional<Ending> ending_;
    std::vector<std::string> openedLinks_;
    std::vector<pid_t> openers_;
};

}  // namespace VEY::Platform
