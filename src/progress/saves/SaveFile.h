#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "records/Serializer.h"

namespace VEY::Brackwell {

/// A save whose digest does not fit: it was damaged, edited, or copied from another player's folder.
struct InvalidHashError : std::runtime_error {
    static constexpr std::string_view kText = "Invalid hash exception";

    InvalidHashError() : runtime_error(std::string(kText)) {}
};

/// Where a damaged file goes, so that it is read and reported once and kept for a look: "Purchases.bin" goes
/// to "Purchases.damaged.bin".
std::string SetAsideName(std::string_view name);
/// Keeps what a damaged file held under that name. Throws `Platform::FileError`.
void SetAside(std::string_view name, ByteView content);

/// One kind of file in each player's folder: a record behind a digest that ties it to that player.
///
/// Trouble with the disk throws `Platform::FileError`. A file that is there but of no use throws
/// `InvalidHashError` or `DecodeError`.
class SaveFile {
public:
    /// Both texts must outlive the object.
    constexpr SaveFile(std::string_view name, std::string_view salt) : name_(name), salt_(salt) {}

    /// Nothing if the player has no such file.
    template <class Record>
    std::optional<Record> Read(std::int64_t userId) const {
        const std::optional<Bytes> payload = ReadPayload(userId);
        if (!payload) return std::nullopt;
        return DecodeRecord<Record>(*payload);
    }
    /// Replaces the file whole or not at all.
    template <class Record>
    void Write(std::int64_t userId, const Record& record) const {
        WritePayload(userId, Encode(record));
    }

    /// The verified bytes after the digest.
    std::optional<Bytes> ReadPayload(std::int64_t userId) const;
    void WritePayload(std::int64_t userId, ByteView payload) const;

    template <class Record>
    static Record DecodeRecord(ByteView payload) {
        std::optional<Record> record = Decode<Record>(payload);
        if (!record) throw DecodeError("The save holds no record");
        return std::move(*record);
    }

    /// Moves the player's file out of the way once it has been found damaged. Throws `Platform::FileError`.
    void SetAside(std::int64_t userId) const;

    /// Deletes all that is saved of this player.
    static void RemoveFolder(std::int64_t userId);

    std::string_view Name() const { return name_; }
    /// Below the data folder.
    std::string PathFor(std::int64_t userId) const;

private:
    std::string KeyFor(std::int64_t userId) const;

    std::string_view name_;
    std::string_view salt_;
};

}  // namespace VEY::Brackwell
