#pragma once

#include <filesystem>

#include "platform/Files.h"
#include "platform/system/Descriptor.h"

namespace VEY::Platform {

// A folder on the disk. What it creates there is for the owner's eyes only.
class DiskFiles final : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Makes the folder and keeps other games out of it for as long as this object, or its process, lives.
    void Lock();

    bool Exists(std::string_view name) const override;
    std::optional<Bytes> Read(std::string_view name) const override;
    void Write(std::string_view name, ByteView content) override;
    std::size_t Append(std::string_view name, ByteView content) override;
    void Remove(std::string_view name) override;

private:
    std::filesystem::path Resolve(std::string_view name) const;

    std::filesystem::path folder_;
    std::optional<Descriptor> lock_;
};

}  // namespace VEY::Platform
