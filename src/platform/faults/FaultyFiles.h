#pragma once

#include "platform/Files.h"
#include "platform/faults/Faults.h"

namespace VEY::Platform {

// Passes everything on to other files, but for the operations that the plan spoils.
class FaultyFiles final : public Files {
public:
    FaultyFiles(Files& files, FaultPlan<FileFault>& plan) : files_(files), plan_(plan) {}

    bool Exists(std::string_view name) const override;
    std::optional<Bytes> Read(std::string_view name) const override;
    void Write(std::string_view name, ByteView content) override;
    std::size_t Append(std::string_view name, ByteView content) override;
    void Remove(std::string_view name) override;

private:
    // Throws if the operation is to fail. True if it is to run with corrupted content.
    bool Strike(std::string_view operation, std::string_view name) const;

    Files& files_;
    FaultPlan<FileFault>& plan_;
};

}  // namespace VEY::Platform
