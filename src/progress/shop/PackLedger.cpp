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
#include "records/ServerRecords.h"
#include "trust/Digest.h"

namespace VEY::Brackwell {

namespace {

/// Signed like a save. It lies outside the players' folders, since the anonymous one goes at a sign-in.
constexpr std::string_view kFile = "Purchases.bin";

std::string ReadLines() {
    const std::optional<Bytes> content = Game::Services().data.Read(kFile);
    if (!content) return {};
    if (const auto lines = Trust::Verify(BuildSettings::kSaveSalt, *content))
        return std::string(Trust::AsText(*lines));
    Api::LogError("PackLedger.Load() {} is damaged", kFile);
    return {};
}

}  // namespace

bool PackLedger::Load() {
    if (loaded_) return true;
    std::istringstream lines;
    try {
        lines.str(ReadLines());
    } catch (const Platform::FileError& error) {
        ProgressLoader::Inst->HandleFileException("PackLedger.Load", error);
        return false;
    }
    std::string transactionId;
    char state = 0;
    for (int balance = 0; lines >> std::quoted(transactionId) >> state >> balance;)
        entries_[transactionId] = {State{state}, balance};
    loaded_ = true;
    FinishInterruptedCredits();
    return true;
}

void PackLedger::FinishInterruptedCredits() {
    for (const auto& [transactionId, entry] : entries_) {
        if (entry.state != State::Crediting) continue;
        const std::optional<UserState> saved = ProgressLoader::Inst->PeekUserState(kAnonymousUser);
        Note(transactionId,
             {saved && saved->CoinsOwned == entry.balanceToCome ? State::Settled : State::Owed});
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

bool PackLedger::MarkOwed(const std::string& transactionId) {
    if (IsOwed(transactionId) || Note(transactionId, {State::Owed})) return true;
    entries_.erase(transactionId);
    return false;
}

void PackLedger::MarkSettled(const std::string& transactionId) {
    Note(transactionId, {State::Settled});
}

bool PackLedger::Credit(const std::string& transactionId, const BoughtCoinsResponse& response) {
    GameControllerScript& game = *GameControllerScript::Inst;
    // The server's balance is set, not added, so it may arrive any number of times.
    if (game.IsOnlineUser()) return ProgressLoader::Inst->BoughtCoins(response);

    const int before = game.GetCoins();
    const bool credited =
        Note(transactionId, {State::Crediting, ProgressLoader::Inst->CoinsAfter(response)}) &&
        ProgressLoader::Inst->BoughtCoins(response);
    if (!credited) game.SetCoins(before);
    Note(transactionId, {credited ? State::Settled : State::Owed});
    return credited;
}

bool PackLedger::Note(const std::string& transactionId, Entry entry) {
    entries_[transactionId] = entry;
    std::ostringstream lines;
    for (const auto& [id, noted] : entries_)
        lines << std::quoted(id) << ' ' << static_cast<char>(noted.state) << ' ' << noted.balanceToCome
              << '\n';
    try {
        Game::Services().data.Write(kFile,
                                    Trust::Sign(BuildSettings::kSaveSalt, Trust::AsBytes(lines.str())));
    } catch (const Platform::FileError& error) {
        ProgressLoader::Inst->HandleFileException("PackLedger.Save", error);
        return false;
    }
    return true;
}

}  // namespace VEY::Brackwell
