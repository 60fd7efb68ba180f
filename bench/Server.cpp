#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BuildSettings.h"
#include "Comparison.h"
#include "platform/system/CurlHttp.h"
#include "records/Serializer.h"
#include "records/SyncRecords.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "support/RudeClients.h"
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

constexpr int kIdleClients = 16;
constexpr int kSlowClients = 8;
constexpr int kTailRounds = 7;
constexpr int kRequestsARound = 300;

std::chrono::duration<double> Percentile99(std::vector<std::chrono::duration<double>> times) {
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

// The game's connection test, asked again and again, of a server that so many idle and slow clients may hold
// connections to.
class Asker {
public:
    explicit Asker(int idle = 0, int slow = 0) : rude_(server_.Port(), idle, slow) {}

    void Ask() {
        const auto request = http_.Get(server_.Url() + "TestConnection.ashx");
        http_.WaitUntilIdle(std::chrono::minutes(1));
        if (request.Value().Text() != "OK") throw std::runtime_error("The server did not answer");
    }

    std::chrono::duration<double> TimedAsk() {
        const auto start = std::chrono::steady_clock::now();
        Ask();
        return std::chrono::steady_clock::now() - start;
    }

private:
    TempFolder folder_;
    Server::GameServer server_{OptionsIn(folder_)};
    RudeClients rude_;
    Platform::CurlHttp http_;
};

// The 99th percentile of `ours` over that of `rival`. They take turns, each first as often, and each one's
// best round counts, so that other work on the machine hardly matters.
double TailOver(Asker& ours, Asker& rival) {
    using Seconds = std::chrono::duration<double>;
    Seconds ourBest = Seconds::max();
    Seconds rivalBest = Seconds::max();
    for (int round = 0; round < kTailRounds; ++round) {
        std::vector<Seconds> ourTimes, rivalTimes;
        for (int request = 0; request < kRequestsARound; ++request) {
            if (request % 2 == 0) rivalTimes.push_back(rival.TimedAsk());
            ourTimes.push_back(ours.TimedAsk());
            if (request % 2 != 0) rivalTimes.push_back(rival.TimedAsk());
        }
        ourBest = std::min(ourBest, Percentile99(ourTimes));
        rivalBest = std::min(rivalBest, Percentile99(rivalTimes));
    }
    return ourBest / rivalBest;
}

const Registration kComparisons = {
    {"server: a sync's time, 10,000 players over 100", AtMost(1.5),
     [] {
         Crowd few(100), many(10'000);
         return TimesAsFast([&] { few.Sync(); }, [&] { many.Sync(); });
     }},
    {"server: a request's time, 16 idle and 8 slow clients open over none", AtMost(1.5),
     [] {
         Asker alone, crowded(kIdleClients, kSlowClients);
         return TimesAsFast([&] { alone.Ask(); }, [&] { crowded.Ask(); });
     }},
    {"server: a request's 99th-percentile time, the same clients open over none", AtMost(3),
     [] {
         Asker alone, crowded(kIdleClients, kSlowClients);
         return TailOver(crowded, alone);
     }},
};

// For the figures themselves: the mean time is one over the requests a second, and the 99th percentile is
// given beside it, in milliseconds.
void Ask(benchmark::State& state) {
    Asker asker(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<std::chrono::duration<double>> times;
    while (state.KeepRunning()) times.push_back(asker.TimedAsk());
    state.counters["p99_ms"] = std::chrono::duration<double, std::milli>(Percentile99(times)).count();
}
BENCHMARK(Ask)
    ->Name("server: a request, with so many idle and slow clients open")
    ->Args({0, 0})
    ->Args({kIdleClients, kSlowClients})
    ->UseRealTime();

void StartAndStop(benchmark::State& state) {
    while (state.KeepRunning()) {
        const TempFolder folder;
        const Server::GameServer server(OptionsIn(folder));
    }
}
BENCHMARK(StartAndStop)->Name("server: starting on a new database, and stopping")->UseRealTime();

}  // namespace
}  // namespace VEY::Bench
