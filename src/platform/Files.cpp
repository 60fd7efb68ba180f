/*
 * Builds the text of a FileError from its kind, the file's name and an optional detail.
 */
#include "platform/Files.h"

#include <fmt/format.h>

namespace VEY::Platform {
namespace {

std::string_view Wording(FileError::Kind kind) {
    switch (kind) {
        case FileError::Kind::AccessDenied: return "Access denied";
        case FileError::Kind::ReadOnly: return "Read-only disk";
        case FileError::Kind::DiskFull: return "Disk full";
        case FileError::Kind::BadName: return "Not a name within the folder";
        case FileError::Kind::InUse: return "In use by another running game";
        // Leaves the switch for the general wording below.
        case FileError::Kind::Other: break;
    }
    return "File error";
}

}  // namespace

// A detail goes in brackets, as in "Disk full: 0/UserState.bin (no space)"; without one the
// brackets are left out too.
FileError::FileError(Kind kind, std::string_view name, std::string_view detail)
    : std::runtime_error(detail.empty() ? fmt::format("{}: {}", Wording(kind), name)
                                        : fmt::format("{}: {} ({})", Wording(kind), name, detail)),
      kind_(kind),
      name_(name),
      detail_(detail) {}

}  // namespace VEY::Platform
