#include "platform/faults/FaultyFiles.h"

#include <fmt/format.h>

namespace VEY::Platform {
namespace {

Bytes Corrupted(ByteView content) {
    Bytes changed(content.begin(), content.end());
    if (!changed.empty()) changed[changed.size() / 2] ^= 0xFF;
    return changed;
}

}  // namespace

bool FaultyFiles::Exists(std::string_view name) const {
    Strike("exists", name);
    return files_.Exists(name);
}

std::optional<Bytes> FaultyFiles::Read(std::string_view name) const {
    const bool corrupt = Strike("read", name);
    std::optional<Bytes> content = files_.Read(name);
    if (corrupt && content) return Corrupted(*content);
    return content;
}

void FaultyFiles::Write(std::string_view name, ByteView content) {
    if (Strike("write", name)) return files_.Write(name, Corrupted(content));
    files_.Write(name, content);
}

std::size_t FaultyFiles::Append(std::string_view name, ByteView content) {
    return Strike("append", name) ? files_.Append(name, Corrupted(content)) : files_.Append(name, content);
}

void FaultyFiles::Remove(std::string_view name) {
    Strike("remove", name);
    files_.Remove(name);
}

bool FaultyFiles::Strike(std::string_view operation, std::string_view name) const {
    const std::optional<FileFault> fault = plan_.Next(fmt::format("{} {}", operation, name));
    if (!fault) return false;
    switch (*fault) {
        case FileFault::DiskFull: throw FileError(FileError::Kind::DiskFull, name);
        case FileFault::AccessDenied: throw FileError(FileError::Kind::AccessDenied, name);
        case FileFault::InputOutput: throw FileError(FileError::Kind::Other, name, "Input/output error");
        case FileFault::Corrupt: break;
    }
    return true;
}

}  // namespace VEY::Platform
