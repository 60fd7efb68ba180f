#pragma once

#include "app/GameControllerScript.h"
#include "game/LevelTest.h"
#include "platform/faults/Faults.h"

namespace VEY::Brackwell {

enum class Player { Offline, SignedIn };
enum class Stage { AtStart, AtSecondEpisode };

/// A player on the map, with the real server and the sandbox store behind the game.
class ShopTest : public LevelTest {
protected:
    /// Has one life and `coins`.
    void Arrive(Player player, int coins, Stage stage = Stage::AtStart);
    /// With one star a level, so the next episode stays locked.
    static void WinEpisode(int episodeId);
    /// As after a power cut: only what had been saved is there. Waits for what the start sends to the server.
    void KillAndReturn();
    void SignIn();
    void SignOut();
    /// Runs the game's timers on, much faster than frame by frame.
    void Hurry(float seconds);

    void OpenCoinShop();
    /// Presses the shop's button, and then the store's. Packs count from 1.
    void PayForPack(int pack);
    /// Pays for the first pack while its confirmation meets `fault` once, and closes the shop's word of it.
    void PayForPackInVain(Platform::HttpFault fault);
    void OpenLivesWindow();
    void OpenBoosterWindow();
    void OpenLockedEpisode();
    /// Starts a level, and leaves three draws to take back.
    void SpendFreeUndo();
    /// Also agrees to the price, where the game asks.
    void PressUndo();
    /// Waits for the information window, expects this in it, and closes it.
    void Acknowledge(const std::string& text);

    /// Whether the store would deliver a pack again.
    bool StoreHoldsPack() const;
    bool Spins(const std::string& button) const;
    bool Logged(std::string_view text) const { return TimesLogged(text) > 0; }
    /// The lines of the log, over all starts, that contain `text`.
    std::size_t TimesLogged(std::string_view text) const;
    /// The file in the loaded player's folder.
    std::filesystem::path PlayerFile(std::string_view name) const;
    /// Changes one byte after the digest.
    static void Damage(const std::filesystem::path& file);
    Platform::Faults& Faults() const { return driver->Faults(); }
    /// From now on, the addresses of the requests that contain `endpoint`.
    const std::vector<std::string>& WatchRequests(std::string endpoint);
    /// Likewise, from the next start on, over every start.
    const std::vector<std::string>& WatchRequestsOfNextStarts(std::string endpoint);

    static GameControllerScript& Controller() { return *GameControllerScript::Inst; }
    static UserState& User() { return *Controller().UserState; }
    static int Coins() { return Controller().GetCoins(); }
    static int Jokers();
    static int UnlockedEpisode() { return Controller().LocationsState->LastUnlockedEpisodeId; }

    /// Until the handshake and any sync are over.
    void AwaitServer();

private:
    std::vector<std::string> requests_;
};

/// Runs once for each kind of player.
class EitherPlayerTest : public ShopTest, public testing::WithParamInterface<Player> {};

inline void PrintTo(Player player, std::ostream* out) {
    *out << (player == Player::Offline ? "Offline" : "SignedIn");
}

}  // namespace VEY::Brackwell
