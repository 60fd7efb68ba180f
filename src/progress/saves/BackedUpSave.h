#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "progress/saves/SaveFile.h"

namespace VEY::Brackwell {

/// A save file and its backup, which holds what the last clean load found.
///
/// It never lets a fresh start overwrite progress that may still be good: when a load yields nothing because
/// the disk would not give a file up, that player's file is left alone until a later load gets through.
template <class Record>
class BackedUpSave {
public:
    /// Is told of what went wrong, and in which operation.
    using ErrorPolicy = std::function<void(const std::string& source, const std::exception& error)>;

    /// The files are "<name>.bin" and "<name>B.bin".
    BackedUpSave(std::string name, ErrorPolicy onError);

    /// From the main file, or else from the backup. Nothing means that the player starts afresh.
    std::optional<Record> Load(std::int64_t userId);
    /// False if the record did not reach the disk.
    bool Save(std::int64_t userId, const Record& record);

    /// What `Load` would yield, without a trace in the log or on the disk.
    std::optional<Record> Peek(std::int64_t userId) const;
    /// Whether there is a file that is good, or that might be if it could be read.
    bool HoldsProgress(std::int64_t userId) const;

    /// Refuses to save over this player's file until it has been loaded.
    void Protect(std::int64_t userId) { protected_.insert(userId); }
    bool IsProtected(std::int64_t userId) const { return protected_.contains(userId); }

private:
    struct Reading;

    Reading Read(const std::string& fileName, std::int64_t userId) const;
    void RefreshBackup(std::int64_t userId, ByteView payload) const;
    void ReportLoss(const Reading& main, const Reading& backup) const;

    std::string name_;
    std::string mainName_;
    std::string backupName_;
    ErrorPolicy onError_;
    std::set<std::int64_t> protected_;
};

}  // namespace VEY::Brackwell
