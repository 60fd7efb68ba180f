/*
 * Builds the services over real folders and HTTP, and passes the frame's calls on to them. File
 * and HTTP access goes through wrappers that share one Faults object, so a change made through
 * GetFaults reaches parts already built. Answers arrive through Poll, which has to be called each
 * frame.
 */
#include "platform/LocalPlatform.h"

#include <cstdlib>

#include "platform/Sheets.h"
#include "platform/faults/FaultyFiles.h"
#include "platform/faults/FaultyHttp.h"
#include "platform/local/Catalogue.h"
#include "platform/local/FileAnalytics.h"
#include "platform/local/LocalSignIn.h"
#include "platform/local/SandboxStore.h"
#include "platform/system/CurlHttp.h"
#include "platform/system/DesktopHost.h"
#include "platform/system/DiskFiles.h"

namespace VEY::Platform {

namespace fs = std::filesystem;

// A relative XDG_DATA_HOME is ignored. With HOME=/home/me and "brackwell" the result is
// /home/me/.local/share/brackwell.
fs::path DefaultDataFolder(const std::string& application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / application;
    throw FileError(FileError::Kind::Other, "the data folder", "neither XDG_DATA_HOME nor HOME is set");
}

// Members are built from top to bottom, and later ones are given earlier ones, so their order
// matters: options comes first, each wrapper follows what it wraps, and services comes last.
// Destruction runs the other way.
struct LocalPlatform::Parts {
    Parts(PlatformOptions chosen, const Calendar& time) : options(std::move(chosen)), calendar(time) {}

    PlatformOptions options;
    const Calendar& calendar;
    Faults faults;
    NextFrame nextFrame;
    Sheets sheets;
    DiskFiles dataFolder{options.dataFolder};
    DiskFiles assetFolder{options.assetFolder};
    CurlHttp curl;
    DesktopHost host{options.launchLinks};
    FaultyFiles data{dataFolder, faults.data};
    FaultyFiles assets{assetFolder, faults.assets};
    FaultyHttp http{curl, faults.http};
    LocalSignIn signIn{data, calendar, sheets, nextFrame, faults.signIn, options.deferredLink};
    SandboxStore store{CatalogueFor(options.device.country), data, sheets, nextFrame, faults};
    FileAnalytics analytics{data, calendar, nextFrame, faults.analytics};
    Services services{data, assets, calendar, options.device, host, http, signIn, store, analytics, sheets};
};

LocalPlatform::LocalPlatform(PlatformOptions options, const Calendar& calendar) {
    // Checked before any part is built. The error code keeps is_directory from throwing, so a
    // folder that cannot be examined counts as missing.
    if (std::error_code ignored; !fs::is_directory(options.assetFolder, ignored)) {
        throw FileError(FileError::Kind::Other, options.assetFolder.native(), "the asset folder is missing");
    }
    parts_ = std::make_unique<Parts>(std::move(options), calendar);
    parts_->dataFolder.Lock();
}

// Defined here because Parts is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
LocalPlatform::~LocalPlatform() = default;

Services& LocalPlatform::GetServices() {
    return parts_->services;
}

void LocalPlatform::Poll() {
    parts_->http.Poll();
    parts_->nextFrame.Poll();
    parts_->host.Poll();
}

bool LocalPlatform::WaitUntilIdle(std::chrono::milliseconds limit) {
    // Waits for web requests alone; answers queued in nextFrame still need a Poll.
    return parts_->http.WaitUntilIdle(limit);
}

void LocalPlatform::SetScreen(Screen screen) {
    // Services refers to this same device, so the game sees the new size without being told.
    parts_->options.device.screen = screen;
}

std::optional<Ending> LocalPlatform::QuitRequested() const {
    return parts_->host.QuitRequested();
}

const std::vector<std::string>& LocalPlatform::OpenedLinks() const {
    return parts_->host.OpenedLinks();
}

Faults& LocalPlatform::GetFaults() {
    return parts_->faults;
}

void LocalPlatform::ReleaseHeldReplies() {
    parts_->http.ReleaseHeldReplies();
}

}  // namespace VEY::Platform
