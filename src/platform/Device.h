#pragma once

#include <string>
#include <string_view>

namespace VEY::Platform {

// The kind of device that the game believes it runs on, which chooses its store among other things.
enum class PlatformKind { Android, IPhone, AppleTv, MacPlayer, MacEditor, Windows, Linux, Web };

std::string_view ToString(PlatformKind kind);

struct Screen {
    int width = 1280;  // pixels
    int height = 720;
    float dotsPerInch = 96;  // 0 when unknown
};

// The defaults describe no real machine, so that a test runs alike everywhere.
struct Device {
    PlatformKind kind = PlatformKind::Android;
    std::string uniqueIdentifier = "n/a";
    std::string name = "<unknown>";
    std::string model = "Virtual device";
    std::string operatingSystem = "Linux";
    std::string installerName = "local";
    std::string language = "English";
    std::string country = "US";  // chooses the store's currency
    int memoryMegabytes = 2048;
    Screen screen;
};

// This machine's facts. The kind and the screen keep their defaults, for the caller to set.
Device DescribeThisMachine();

}  // namespace VEY::Platform
