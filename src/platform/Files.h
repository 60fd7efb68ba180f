#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace VEY::Platform {

class FileError : public std::runtime_error {
public:
    enum class Kind { AccessDenied, ReadOnly, DiskFull, BadName, InUse, Other };

    // The text begins with the kind's wording, such as "Disk full" or "Access denied", and names the file.
    FileError(Kind kind, std::string_view name, std::string_view detail = {});

    Kind GetKind() const { return kind_; }
    // The file's name as the operation was given it, and what the system said, if anything.
    const std::string& Name() const { return name_; }
    const std::string& Detail() const { return detail_; }

private:
    Kind kind_;
    std::string name_;
    std::string detail_;
};

// The files below one folder. Names are relative, such as "0/UserState.bin"; one that would lead outside
// the folder is refused. Every operation throws FileError when it fails.
class Files {
public:
    virtual ~Files() = default;

    // Whether there is such a file or folder.
    virtual bool Exists(std::string_view name) const = 0;
    // Nothing if the file is missing. One that is there but cannot be read throws.
    virtual std::optional<Bytes> Read(std::string_view name) const = 0;
    // Replaces the file whole or not at all, making its folders. It is on the disk when this returns.
    virtual void Write(std::string_view name, ByteView content) = 0;
    // For logs: quick and not flushed. A failed append leaves the file as it was, unless the process dies in
    // it. Returns the file's new size.
    virtual std::size_t Append(std::string_view name, ByteView content) = 0;
    // Removes a file, or a folder with all that is in it. A missing one is no error.
    virtual void Remove(std::string_view name) = 0;
};

}  // namespace VEY::Platform
