/*
 * Plays the game against a real server in the same process and lets tests look at both sides: the
 * game through its singletons, the server through a second connection to its database file. A test
 * starts the game first, usually with `Open()`, since the accessors dereference instances that
 * belong to a running game. Steps that cause traffic are followed by `Settle()` before their
 * results are read.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/GameControllerScript.h"
#include "game/GameTest.h"
#include "platform/faults/Faults.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/SyncManager.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

/// The game, and a server that outlives its restarts and serves any number of data folders.
class OnlineTest : public GameTest {
    TempFolder home_;

protected:
    static constexpr std::int64_t kHare = 1001;
    static constexpr std::int64_t kOwl = 1002;

    OnlineTest() { options.server = server.Url(); }
    // The server and its folder are destroyed before the base class, so the game that uses them is
    // ended first.
    ~OnlineTest() override { driver.reset(); }

    void Open() {
        Start();
        WaitForStatus("Intro");
        Settle();
    }
    // Only the data folder changes; the server and what it holds stay, as for a player with a
    // second phone.
    void OpenOnAnotherDevice() {
        options.dataFolder = home_ / "other";
        Open();
    }
    /// Long enough for any exchange and its sequels.
    void Settle() { Wait(0.5); }

    void SignIn(const std::string& animal) {
        if (Social().IsLoggedIn()) Social().FBLogout();
        Social().FBLogin();
        Tap("Sheet/" + animal);
        Settle();
        CloseWindows();
    }
    // Each open window has to give way to Escape, or this never ends.
    void CloseWindows() {
        while (Gui().IsAnyWindowOpen()) driver->PressKey("Escape");
        Settle();
    }

    /// What the end of a won level does.
    static void Win(int location, int score, int stars = 1) {
        // Saving comes last, so that it includes the level just completed.
        ProgressLoader::Inst->AddEventLocationStarted(location);
        ProgressLoader::Inst->AddEventLocationCompleted(location, score, stars, true);
        EventLogger::Inst->LogLocationFinish(location);
        Sync().SaveOrSyncData(false);
    }
    static int ScoreAt(int location) { return ProgressLoader::Inst->GetLocationProgress(location).Score; }
    // A level without a row counts as 0.
    int ServerScoreAt(std::int64_t account, int location) {
        return database
            .Number<int>("SELECT score FROM scores WHERE account = ?1 AND location = ?2", account, location)
            .value_or(0);
    }
    int CountOf(Server::Sql query) { return database.Number<int>(query).value(); }
    bool HasFolder(const char* name) const { return std::filesystem::exists(options.dataFolder / name); }

    static GameControllerScript& Controller() { return *GameControllerScript::Inst; }
    static FacebookManager& Social() { return *FacebookManager::Inst; }
    static SyncManager& Sync() { return *SyncManager::Inst; }
    static GUIControllerScript& Gui() { return *GUIControllerScript::Inst; }

    // The clock stands still at one date, however long the game runs.
    Server::GameServer server{{.databaseFile = home_ / "server.db",
                               .assetFolder = options.assetFolder,
                               .clock = [] { return MakeDate(2030, 2, 1); }}};
    Server::Database database{home_ / "server.db"};
};

}  // namespace VEY::Brackwell
