#include <benchmark/benchmark.h>

#include "BuildSettings.h"
#include "Comparison.h"
#include "platform/system/CurlHttp.h"
#include "records/Serializer.h"
#include "records/SyncRecords.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "support/TempFolder.h"
#include "trust/Vouchers.h"

namespace VEY::Bench {
namespace {

using namespace Brackwell;

constexpr DateTime kNow = MakeDate(2030, 1, 31);
constexpr int kLevelsWon = 60;
constexpr int kFriends = 5;

Server::ServiceOptions OptionsIn(const TempFolder& folder) {
    return {.databaseFile = folder / "players.sqlite", .clock = [] { return kNow; }};
}

// A server on the disk with so many players, who take turns to sync a new best score over HTTP.
class Crowd {
public:
    explicit Crowd(int players) : players_(players) {
        Server::Database database(OptionsIn(folder_).databaseFile);
        database.Transact([&] {
            for (int player = 1; player <= players; ++player) Add(database, player);
            return true;
        });
        database.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
    }

    void Sync() {
        constexpr std::int64_t kStride = 7919;  // a prime, so that every player comes up, far from the last
        const std::int64_t player = 1 + ++syncs_ * kStride % players_;
        const SyncData delta{.FBUserId = player,
                             .FBAccessToken = Trust::IssueToken({player, std::chrono::sys_seconds::max()}),
                             .LocationsProgressSync = {{1, {1, syncs_, 3}}},
                             .Friends = {}};
        const auto request = http_.Post(server_.Url() + "ProgressSync.ashx",
                                        Trust::Sign(BuildSettings::kCommSecret, EncodeEnveloped(delta)));
        http_.WaitUntilIdle(std::chrono::minutes(1));
        if (!Trust::Verify(BuildSettings::kCommSecret, request.Value().body))
            throw std::runtime_error("The sync failed");
    }

private:
    void Add(Server::Database& database, int player) const {
        database.Run("INSERT INTO accounts (id, unlock_date) VALUES (?1, 0)", player);
        for (int level = 1; level <= kLevelsWon; ++level) {
            database.Run("INSERT INTO scores VALUES (?1, ?2, 0, 1)", player, level);
        }
        for (int next = 0; next < kFriends; ++next) {
            database.Run("INSERT INTO friends VALUES (?1, ?2)", player, 1 + (player + next) % players_);
        }
    }

    int players_;
    int syncs_ = 0;
    TempFolder folder_;
    Server::GameServer server_{OptionsIn(folder_)};
    Platform::CurlHttp http_;
};

const Registration kComparisons = {
    {"server: a sync's time, 10,000 players over 100", AtMost(1.5),
     [] {
         Crowd few(100), many(10'000);
         return TimesAsFast([&] { few.Sync(); }, [&] { many.Sync(); });
     }},
};

void StartAndStop(benchmark::State& state) {
    while (state.KeepRunning()) {
        const TempFolder folder;
        const Server::GameServer server(OptionsIn(folder));
    }
}
BENCHMARK(StartAndStop)->Name("server: starting on a new database, and stopping")->UseRealTime();

}  // namespace
}  // namespace VEY::Bench
