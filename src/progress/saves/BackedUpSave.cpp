/*
 * Loads and saves one kind of player record through a main file and a backup. Load tries the main
 * file and copies its bytes to the backup when they decode; otherwise it falls back on the backup.
 * Save writes the main file alone, so the backup stays at the last good load. Each attempt goes
 * through Read, which turns exceptions into a Reading, so that callers can tell a missing file
 * from a damaged one and from one that the disk withheld. That last case leads to the protection
 * which Save respects until a later Load.
 */
#include "progress/saves/BackedUpSave.h"

#include "BuildSettings.h"
#include "app/Stopwatch.h"
#include "platform/Files.h"
#include "progress/Api.h"
#include "records/PlayerRecords.h"

namespace VEY::Brackwell {

namespace {

// The result only refers to the name, so the string passed in must outlive it.
SaveFile FileNamed(const std::string& name) {
    return {name, BuildSettings::kSaveSalt};
}

}  // namespace

/// What became of an attempt at one file. With neither a record nor an error, the file is missing.
template <class Record>
struct BackedUpSave<Record>::Reading {
    // Set only when the file was read, verified and decoded; payload is filled along with it,
    // ready for the backup.
    std::optional<Record> record;
    Bytes payload;
    std::optional<Platform::FileError> unreadable;
    std::optional<std::runtime_error> damage;

    const std::exception* Error() const {
        if (unreadable) return &*unreadable;
        return damage ? &*damage : nullptr;
    }
};

// The file names are built from name_, which must therefore stay declared before them. "User"
// gives "User.bin" and "UserB.bin".
template <class Record>
BackedUpSave<Record>::BackedUpSave(std::string name, ErrorPolicy onError)
    : name_(std::move(name)),
      mainName_(name_ + ".bin"),
      backupName_(name_ + "B.bin"),
      onError_(std::move(onError)) {}

template <class Record>
std::optional<Record> BackedUpSave<Record>::Load(std::int64_t userId) {
    const Stopwatch stopwatch;
    // Each load judges afresh; the protection returns below if the disk still refuses.
    protected_.erase(userId);
    Reading main = Read(mainName_, userId);
    // The backup is a whole session older, which is too much to lose to a disk's hiccup.
    if (main.unreadable) main = Read(mainName_, userId);
    if (main.record) {
        // Only bytes that have just been decoded get here, so a damaged main file cannot spoil the
        // backup.
        RefreshBackup(userId, main.payload);
        Api::LogDebug("/{} loaded in {} ms", mainName_, stopwatch.Milliseconds());
        return std::move(main.record);
    }

    Reading backup = Read(backupName_, userId);
    if (backup.record) {
        Api::LogDebug("/{} loaded in {} ms", mainName_, stopwatch.Milliseconds());
        return std::move(backup.record);
    }

    // One refused file is enough: if the main file is missing and the backup cannot be read, the
    // progress may still be there. Files that are missing or damaged leave saving open for the
    // fresh start.
    if (main.unreadable || backup.unreadable) Protect(userId);
    ReportLoss(main, backup);
    Api::LogDebug("{} was invalid or does not exist. New {} was created.", mainName_, name_);
    return std::nullopt;
}

template <class Record>
bool BackedUpSave<Record>::Save(std::int64_t userId, const Record& record) {
    bool saved = true;
    try {
        if (IsProtected(userId)) {
            // Thrown so that the refusal takes the same way as a failed write: onError_ is told
            // and the result is false.
            throw Platform::FileError(Platform::FileError::Kind::AccessDenied, mainName_,
                                      "it has not been read, and may hold the player's progress");
        }
        FileNamed(mainName_).Write(userId, record);
    } catch (const std::exception& error) {
        onError_("Save" + name_, error);
        saved = false;
    }
    Api::LogDebug("Save{}() done", name_);
    return saved;
}

// Unlike Load, it does not try an unreadable main file twice, and it leaves protection as it was.
template <class Record>
std::optional<Record> BackedUpSave<Record>::Peek(std::int64_t userId) const {
    Reading main = Read(mainName_, userId);
    return main.record ? std::move(main.record) : Read(backupName_, userId).record;
}

template <class Record>
bool BackedUpSave<Record>::HoldsProgress(std::int64_t userId) const {
    const auto mayBeGood = [&](const std::string& fileName) {
        const Reading reading = Read(fileName, userId);
        // A file the disk withholds counts as progress; a missing or damaged one does not.
        return reading.record || reading.unreadable;
    };
    return mayBeGood(mainName_) || mayBeGood(backupName_);
}

template <class Record>
auto BackedUpSave<Record>::Read(const std::string& fileName, std::int64_t userId) const -> Reading {
    Reading reading;
    try {
        if (std::optional<Bytes> payload = FileNamed(fileName).ReadPayload(userId)) {
            reading.record = SaveFile::DecodeRecord<Record>(*payload);
            reading.payload = std::move(*payload);
        }
    } catch (const Platform::FileError& error) {
        // Kept apart from damage, since this is what leads to the second try and to protection.
        reading.unreadable = error;
    } catch (const std::runtime_error& error) {
        // The copy keeps just the runtime_error part, which is enough for its text.
        reading.damage = error;
    }
    return reading;
}

// A failure here must not spoil a load that has already succeeded, so disk errors end in this
// method.
template <class Record>
void BackedUpSave<Record>::RefreshBackup(std::int64_t userId, ByteView payload) const {
    try {
        FileNamed(backupName_).WritePayload(userId, payload);
    } catch (const Platform::FileError& error) {
        // The player hears of a full disk when the next save fails.
        if (error.GetKind() == Platform::FileError::Kind::DiskFull) return;
        Api::LogError("Load{}() Failed to create backup. Exception: {}", name_, error.what());
    }
}

template <class Record>
void BackedUpSave<Record>::ReportLoss(const Reading& main, const Reading& backup) const {
    if (backup.Error()) {
        Api::LogWarning("Load{}() backup load failed with exception: {}", name_, backup.Error()->what());
    } else {
        Api::LogDebug("Load{}() there is no backup save", name_);
    }
    // The main file's error takes precedence. With no error on either side both files are missing,
    // as for a new player, and onError_ is not called.
    if (const std::exception* error = main.Error() ? main.Error() : backup.Error()) {
        onError_(fmt::format("ProgressLoader.Load{}()", name_), *error);
    }
}

// The bodies are in this source, so a further record type needs its own line here to link.
template class BackedUpSave<UserState>;
template class BackedUpSave<LocationsState>;

}  // namespace VEY::Brackwell
