/*
 * Describes the machine from uname, /etc/machine-id, sysconf and the locale variables.
 * DescribeThisMachine starts from the defaults of Device and overwrites only what it can find out,
 * so a failed source leaves its default in place.
 */
#include "platform/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "platform/Bytes.h"

namespace VEY::Platform {
namespace {

// English is absent because it is the default of Device, which also stands for any language not
// listed here.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},  {"es", "Spanish"}, {"fr", "French"},
    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"}, {"zh", "Chinese"},
};

// Empty when the file is missing or unreadable, as getline then reads nothing.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Such as "en_GB.UTF-8".
std::string_view LocaleName() {
    // LC_ALL overrides LANG, and a variable that is set but empty is passed over.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

// Expects two letters, an underscore and a two-letter country: "de_DE.UTF-8" gives German and DE,
// while "en_GB" sets GB and leaves the language alone. "C" or "POSIX" fails the test and changes
// nothing.
void ReadLocale(Device& device) {
    const std::string_view locale = LocaleName();
    if (locale.size() < 5 || locale[2] != '_') return;
    device.country = locale.substr(3, 2);
    for (const auto& [code, name] : kLanguages) {
        if (locale.starts_with(code)) device.language = name;
    }
}

}  // namespace

std::string_view ToString(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Android: return "Android";
        case PlatformKind::IPhone: return "IPhone";
        case PlatformKind::AppleTv: return "AppleTv";
        case PlatformKind::MacPlayer: return "MacPlayer";
        case PlatformKind::MacEditor: return "MacEditor";
        case PlatformKind::Windows: return "Windows";
        case PlatformKind::Linux: return "Linux";
        case PlatformKind::Web: return "Web";
    }
    return "Unknown";
}

Device DescribeThisMachine() {
    Device device;
    if (utsname system; uname(&system) == 0) {
        device.name = system.nodename;
        device.model = system.machine;
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    // The machine's own id is confidential; a digest of it identifies the machine to this game alone.
    if (const std::string id = FirstLine("/etc/machine-id"); !id.empty()) {
        device.uniqueIdentifier = Trust::ToHex(Trust::Sha256({AsBytes("VEY device"), AsBytes(id)}));
    }
    // The product is taken before the shift, which turns bytes into megabytes: 524288 pages of
    // 4096 bytes give 2048.
    device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    ReadLocale(device);
    return device;
}

}  // namespace VEY::Platform
