#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Services.h"

namespace VEY::Platform {

struct Faults;

struct PlatformOptions {
    std::filesystem::path dataFolder;  // made if it is missing
    std::filesystem::path assetFolder;
    Device device;
    bool launchLinks = false;  // without it links are only noted
    std::string deferredLink;
};

// $XDG_DATA_HOME/<application>, by default below ~/.local/share. Throws FileError if there is no home.
std::filesystem::path DefaultDataFolder(const std::string& application);

// Owns the services as this machine gives them: real files and HTTP, local profiles, a sandbox store.
// What they keep between runs lies in "platform/" in the data folder.
class LocalPlatform {
public:
    // Throws FileError, one clear line, if the asset folder is missing or another game has the data folder.
    LocalPlatform(PlatformOptions options, const Calendar& calendar);
    ~LocalPlatform();

    Services& GetServices();

    // Once a frame, before the game's update: this is when answers arrive.
    void Poll();
    // For a virtual clock: gives web requests real time to finish. False if `limit` passed first.
    bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(30));

    void SetScreen(Screen screen);
    // Why the game has been asked to end, if it has.
    std::optional<Ending> QuitRequested() const;
    const std::vector<std::string>& OpenedLinks() const;

    Faults& GetFaults();
    void ReleaseHeldReplies();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace VEY::Platform
