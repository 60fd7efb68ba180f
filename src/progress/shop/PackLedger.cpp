/*
 * Keeps the state of coin packs in a map and writes the whole map, signed, to two files at every
 * noted change. Load reads whichever file is whole, brings the two into line and decides credits
 * that were cut short; the other methods then work on the map and save through Note. An offline
 * player's pack goes from Owed through Crediting to Settled, with the coins saved between the last
 * two.
 */
#include "progress/shop/PackLedger.h"

#include <iomanip>
#include <sstream>

#include "BuildSettings.h"
#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "platform/Files.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/AccountSwitch.h"
#include "progress/saves/SaveFile.h"
#include "records/ServerRecords.h"
#include "trust/Digest.h"

namespace VEY::Brackwell {

namespace {

/// Signed like a save. It lies outside the players' folders, since the anonymous one goes at a sign-in.
constexpr std::string_view kFile = "Purchases.bin";
/// Written after the first, so that one of the two is whole whatever becomes of the other.
constexpr std::string_view kCopy = "PurchasesB.bin";

struct LedgerFile {
    std::optional<Bytes> content;
    /// Nothing when the file is missing or damaged.
    std::optional<std::string> lines;

    bool IsDamaged() const { return content && !lines; }
};

/// Throws `Platform::FileError`.
LedgerFile ReadLedgerFile(std::string_view name) {
    // There are three outcomes: no content when the file is missing, content without lines when
    // its signature fails, and both when it is whole.
    LedgerFile file{Game::Services().data.Read(name)};
    if (!file.content) return file;
    if (const auto lines = Trust::Verify(BuildSettings::kSaveSalt, *file.content))
        file.lines = std::string(Trust::AsText(*lines));
    return file;
}

// A failure here is reported but not passed on, because Load has its notes by now and still has to
// write the file anew.
void SetAsideDamaged(const Bytes& content) {
    try {
        SetAside(kFile, content);
    } catch (const Platform::FileError& error) {
        ProgressLoader::Inst->HandleFileException("PackLedger.Load", error);
    }
}

}  // namespace

bool PackLedger::Load() {
    if (loaded_) return true;
    LedgerFile file;
    try {
        file = ReadLedgerFile(kFile);
    } catch (const Platform::FileError& error) {
        ProgressLoader::Inst->HandleFileException("PackLedger.Load", error);
        return false;
    }
    LedgerFile copy;
    // One that cannot be read is no copy: the first file holds every note.
    try {
        copy = ReadLedgerFile(kCopy);
    } catch (const Platform::FileError& error) {
        NoteUnusableCopy(error);
    }
    // The first file wins over the copy, being the one written first. With neither whole, the
    // ledger starts empty.
    Parse(file.lines ? *file.lines : copy.lines.value_or(""));
    loaded_ = true;

    if (file.IsDamaged()) {
        Api::LogError("PackLedger.Load() {} is damaged{}", kFile,
                      copy.lines ? ", its copy is used" : ", and so is its copy");
        // The damaged bytes are put aside before Save, further down, writes over that name.
        SetAsideDamaged(*file.content);
    } else if (!file.content && copy.lines) {
        Api::LogWarning("PackLedger.Load() {} is missing, its copy is used", kFile);
    } else if (file.lines && copy.IsDamaged()) {
        Api::LogWarning("PackLedger.Load() {} is damaged", kCopy);
    }
    // Either has been lost, or the game stopped between the two writes.
    if (file.content != copy.content || file.IsDamaged()) Save();
    FinishInterruptedCredits();
    return true;
}

void PackLedger::NoteUnusableCopy(const std::exception& error) {
    if (std::exchange(copyUnusableNoted_, true)) return;
    Api::LogWarning("PackLedger {} alone is kept, its copy cannot be used: {}", kFile, error.what());
}

void PackLedger::Parse(std::string_view lines) {
    std::istringstream all{std::string(lines)};
    for (std::string line; std::getline(all, line);) {
        std::istringstream fields(line);
        std::string transactionId;
        char state = 0;
        Entry entry;
        // A line that does not begin with these three fields is skipped, and the lines after it
        // are still read.
        if (!(fields >> std::quoted(transactionId) >> state >> entry.balanceToCome)) continue;
        entry.state = State{state};
        std::string key;
        // A line may end after the balance, as "T1" s 0 does. The reset in the other branch clears
        // an id that was read without its key.
        if (fields >> entry.sender.id >> key) {
            entry.sender.key = Guid::Parse(key).value_or(Guid{});
        } else {
            entry.sender = {};
        }
        entries_[transactionId] = entry;
    }
}

// A Crediting note means that the game stopped between noting the balance and settling the pack.
// With 80 noted, a saved balance of 80 makes the pack Settled, while 30, or no saved state, makes
// it Owed. This holds only while the saved balance is as the credit left it.
void PackLedger::FinishInterruptedCredits() {
    for (const auto& [transactionId, entry] : entries_) {
        if (entry.state != State::Crediting) continue;
        const std::optional<UserState> saved = ProgressLoader::Inst->PeekUserState(kAnonymousUser);
        const bool credited = saved && saved->CoinsOwned == entry.balanceToCome;
        // Note assigns to a key that is already there, which leaves the iteration over the map
        // valid.
        Note(transactionId, {credited ? State::Settled : State::Owed, 0, entry.sender});
    }
}

bool PackLedger::IsOwed(const std::string& transactionId) const {
    return Is(transactionId, State::Owed);
}

bool PackLedger::IsSettled(const std::string& transactionId) const {
    return Is(transactionId, State::Settled);
}

bool PackLedger::Is(const std::string& transactionId, State state) const {
    const auto found = entries_.find(transactionId);
    return found != entries_.end() && found->second.state == state;
}

OfflineSender PackLedger::SenderOf(const std::string& transactionId) const {
    const auto found = entries_.find(transactionId);
    return found != entries_.end() && found->second.state == State::Owed ? found->second.sender
                                                                         : OfflineSender{};
}

bool PackLedger::MarkOwed(const std::string& transactionId, const OfflineSender& sender) {
    if (IsOwed(transactionId)) {
        // The first send is the one that the server may have credited; one noted without its sender gets it.
        if (SenderOf(transactionId).id == 0) Note(transactionId, {State::Owed, 0, sender});
        return true;
    }
    if (Note(transactionId, {State::Owed, 0, sender})) return true;
    // The request will not be sent, so the note must leave the memory too; it would make the next
    // attempt believe in an earlier send.
    entries_.erase(transactionId);
    return false;
}

void PackLedger::MarkSettled(const std::string& transactionId) {
    Note(transactionId, {State::Settled});
}

bool PackLedger::Credit(const std::string& transactionId, const BoughtCoinsResponse& response) {
    GameControllerScript& game = *GameControllerScript::Inst;
    // The server's balance is set, not added, so it may arrive any number of times.
    if (game.IsOnlineUser()) {
        if (!ProgressLoader::Inst->BoughtCoins(response)) return false;
        MarkSettled(transactionId);
        return true;
    }

    const int before = game.GetCoins();
    // The balance to come is on disk before the coins are saved, and the && keeps BoughtCoins from
    // running when that note failed. After a failure the balance in memory goes back to what it
    // was before.
    const bool credited =
        Note(transactionId, {State::Crediting, ProgressLoader::Inst->CoinsAfter(response)}) &&
        ProgressLoader::Inst->BoughtCoins(response);
    if (!credited) game.SetCoins(before);
    Note(transactionId, {credited ? State::Settled : State::Owed});
    return credited;
}

bool PackLedger::Note(const std::string& transactionId, Entry entry) {
    entries_[transactionId] = entry;
    return Save();
}

bool PackLedger::Save() {
    std::ostringstream lines;
    for (const auto& [id, noted] : entries_) {
        // std::quoted keeps an id with spaces or quotes in one piece, so that Parse reads it back
        // whole.
        lines << std::quoted(id) << ' ' << static_cast<char>(noted.state) << ' ' << noted.balanceToCome;
        if (noted.sender.id != 0) lines << ' ' << noted.sender.id << ' ' << noted.sender.key.ToString();
        lines << '\n';
    }
    const Bytes content = Trust::Sign(BuildSettings::kSaveSalt, Trust::AsBytes(lines.str()));
    try {
        Game::Services().data.Write(kFile, content);
    } catch (const Platform::FileError& error) {
        ProgressLoader::Inst->HandleFileException("PackLedger.Save", error);
        return false;
    }
    // The first holds the note, and the copy is tried again with the next one.
    try {
        Game::Services().data.Write(kCopy, content);
    } catch (const Platform::FileError& error) {
        NoteUnusableCopy(error);
    }
    return true;
}

}  // namespace VEY::Brackwell
