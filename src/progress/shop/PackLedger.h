#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>

#include "records/Guid.h"

namespace VEY::Brackwell {

struct BoughtCoinsResponse;

/// Who sent an owed pack: the offline player that the device was then.
struct OfflineSender {
    std::int64_t id = 0;
    Guid key;
};

/// What has become of each coin pack on this device, kept in "Purchases.bin" and its copy "PurchasesB.bin".
/// A player who is not signed in has coins on the device alone, so only this can tell a pack whose reply was
/// lost from one that was credited.
class PackLedger {
public:
    /// Reads the file, unless it has been read. False while the disk will not give it up; nothing else may
    /// be called until it has succeeded. Call it before any coins are spent: see `Credit`. A damaged file is
    /// set aside, once, and written anew from its copy.
    bool Load();

    /// Whether the pack has been sent for a player who was not signed in, and is still to be credited.
    bool IsOwed(const std::string& transactionId) const;
    bool IsSettled(const std::string& transactionId) const;

    /// The offline player that an owed pack was sent as; none for one noted before this was kept.
    OfflineSender SenderOf(const std::string& transactionId) const;

    /// Before such a request leaves. False if that did not reach the disk.
    bool MarkOwed(const std::string& transactionId, const OfflineSender& sender);
    /// Nothing more is due for this pack.
    void MarkSettled(const std::string& transactionId);

    /// Gives the player the coins and saves them; false, with the pack still due, if they cannot be saved.
    /// The coins and this ledger are two files, so the balance to come is noted here first: after a power
    /// cut between the two, the saved balance tells whether the coins got there. An account's balance is
    /// the server's, and the pack is settled after it, so that a player who signs out is not given it again.
    bool Credit(const std::string& transactionId, const BoughtCoinsResponse& response);

private:
    enum class State : char { Owed = 'o', Crediting = 'c', Settled = 's' };
    struct Entry {
        State state = State::Owed;
        int balanceToCome = 0;
        OfflineSender sender;
    };

    bool Is(const std::string& transactionId, State state) const;
    bool Note(const std::string& transactionId, Entry entry);
    /// Both copies; false if the first did not reach the disk.
    bool Save();
    /// Once a run: the copy costs nothing more than having none.
    void NoteUnusableCopy(const std::exception& error);
    void Parse(std::string_view lines);
    void FinishInterruptedCredits();

    std::map<std::string, Entry> entries_;
    bool loaded_ = false;
    bool copyUnusableNoted_ = false;
};

}  // namespace VEY::Brackwell
