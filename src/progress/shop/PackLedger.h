#pragma once

#include <map>
#include <string>

namespace VEY::Brackwell {

struct BoughtCoinsResponse;

/// What has become of each coin pack on this device, kept in "Purchases.bin". A player who is not signed in
/// has coins on the device alone, so only this can tell a pack whose reply was lost from one that was
/// credited.
class PackLedger {
public:
    /// Reads the file, unless it has been read. False while the disk will not give it up; nothing else may
    /// be called until it has succeeded. Call it before any coins are spent: see `Credit`.
    bool Load();

    /// Whether the pack has been sent for a player who was not signed in, and is still to be credited.
    bool IsOwed(const std::string& transactionId) const;
    bool IsSettled(const std::string& transactionId) const;

    /// Before such a request leaves. False if that did not reach the disk.
    bool MarkOwed(const std::string& transactionId);
    /// Nothing more is due for this pack.
    void MarkSettled(const std::string& transactionId);

    /// Gives the player the coins and saves them; false, with the pack still due, if they cannot be saved.
    /// The coins and this ledger are two files, so the balance to come is noted here first: after a power
    /// cut between the two, the saved balance tells whether the coins got there.
    bool Credit(const std::string& transactionId, const BoughtCoinsResponse& response);

private:
    enum class State : char { Owed = 'o', Crediting = 'c', Settled = 's' };
    struct Entry {
        State state = State::Owed;
        int balanceToCome = 0;
    };

    bool Is(const std::string& transactionId, State state) const;
    bool Note(const std::string& transactionId, Entry entry);
    void FinishInterruptedCredits();

    std::map<std::string, Entry> entries_;
    bool loaded_ = false;
};

}  // namespace VEY::Brackwell
