/*
 * Reads the command line into a plan, has the plan's games played, and reports on each level as a
 * table row or a JSON object. Results go to standard output, while progress, pace and failures go
 * to standard error, so that the output can be piped. The location list is read from the game's
 * own data and fixes the order of the report, because results are matched to it by position.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/loaders/MainLoader.h"
#include "bot/Survey.h"

namespace VEY::Brackwell::Bot {
namespace {

constexpr int kMostStars = 3;

std::vector<int> AllLocations(const LaunchOptions& options) {
    std::ifstream file(FindAssetFolder(options) / "Main.bytes", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<int> locations;
    // Declared in the loop's head so that the episodes outlive the loop that refers to them.
    for (const MainApplicationData2 content = MainLoader::DataToMainData(bytes);
         const auto& episode : content.Episodes) {
        for (const auto& location : episode.Locations) locations.push_back(location.Id);
    }
    return locations;
}

/// One level's games, with the lists in the order of the wins.
struct Summary {
    // Needs the results in the order of their seeds, as a seed is worked out from the position.
    // Lost games add to the time alone, so entry n of each list belongs to the same win.
    Summary(const std::vector<GameResult>& results, std::uint64_t firstSeed) : games(results.size()) {
        for (std::size_t game = 0; game < games; ++game) {
            const GameResult& result = results[game];
            seconds += result.seconds;
            if (!result.won) continue;
            seeds.push_back(firstSeed + game);
            scores.push_back(result.score);
            draws.push_back(result.draws);
            // Adds 1 or 0. A game with three stars counts in both numbers.
            starred += result.stars > 0;
            threeStars += result.stars == kMostStars;
        }
    }

    std::size_t games;
    /// On the game's clock, lost games included.
    double seconds = 0;
    std::size_t starred = 0;
    std::size_t threeStars = 0;
    std::vector<std::uint64_t> seeds;
    std::vector<int> scores;
    std::vector<int> draws;
};

void PrintJson(int location, const Summary& level) {
    // Doubled braces print as single ones. The line break stands in an ordinary literal because a
    // raw one would print the backslash.
    fmt::print(R"({{"location":{},"games":{},"wins":{},"threeStars":{},"starred":{},"seconds":{:.1f},)"
               R"("seeds":[{}],"scores":[{}],"draws":[{}]}})"
               "\n",
               location, level.games, level.scores.size(), level.threeStars, level.starred, level.seconds,
               fmt::join(level.seeds, ","), fmt::join(level.scores, ","), fmt::join(level.draws, ","));
}

// Takes a copy, because sorting the scores parts them from their seeds and draws.
void PrintRow(int location, Summary level) {
    const std::size_t wins = level.scores.size();
    // Whole-number division rounds down: 2 wins of 3 show as 66%. Run makes sure that there is at
    // least one game.
    fmt::print("level {:3}: won {:3}% of {}", location, 100 * wins / level.games, level.games);
    // Without a win there is nothing to divide by and no score to show.
    if (wins > 0) {
        // The median is read from the middle: with 4 wins it is the third score, with 5 also the
        // third.
        std::ranges::sort(level.scores);
        fmt::print("; of those {:3}% with a star, {:3}% with three; scores {} to {}, median {}",
                   100 * level.starred / wins, 100 * level.threeStars / wins, level.scores.front(),
                   level.scores.back(), level.scores[wins / 2]);
    }
    fmt::print("\n");
}

/// How much faster than a person each worker plays, on standard error so that it stays out of the results.
void PrintPace(double playedSeconds, double elapsedSeconds, int workers) {
    // For instance, 12000 s of play in 60 s on 4 workers is 12000 / 60 / 4 = 50 times.
    fmt::print(stderr,
               "{:.0f} s of play in {:.1f} s on {} workers: {:.0f} times as fast as a player on each\n",
               playedSeconds, elapsedSeconds, workers, playedSeconds / elapsedSeconds / workers);
}

/// A running figure on a terminal, and a line for each tenth elsewhere.
auto ProgressPrinter(std::size_t total) {
    // The printer carries its last stage with it, which is why the lambda is mutable.
    return [total, live = isatty(STDERR_FILENO) == 1, shown = std::size_t{0}](std::size_t played) mutable {
        // Away from a terminal, with 2000 games, the stage stays 0 up to game 199 and becomes 1 at
        // game 200.
        const std::size_t stage = live ? played : 10 * played / total;
        // The parent calls this at every poll, so an unchanged stage prints nothing; nor does
        // stage 0, where it starts.
        if (std::exchange(shown, stage) == stage) return;
        // A carriage return lets the next figure overwrite this one; the last figure ends its
        // line.
        fmt::print(stderr, "{} of {} games{}", played, total, live && played < total ? '\r' : '\n');
    };
}

int Run(int argc, char** argv) {
    // These defaults hold unless an option overwrites them. The core count may be given as 0 where
    // it cannot be told, and then the check below asks for --jobs.
    SurveyPlan plan{
        .games = 200, .firstSeed = 1, .workers = static_cast<int>(std::thread::hardware_concurrency())};
    int location = 0;
    bool json = false;
    const auto exitCode = ReadCommandLine(
        argc, argv, "Plays Brackwell's levels by taps, and reports how often it wins and what it scores.",
        plan.options,
        {
            {"--location", &location, "The one level to play (all of them)"},
            {"--games", &plan.games, "Games for each level (200)"},
            {"--seed", &plan.firstSeed,
             "The seed of each level's first game; the others count on from it (1)"},
            {"--jobs", &plan.workers, "Games at a time (one for each core)"},
            {"--json", &json, "Print one JSON object for each level"},
        });
    // A value means that the program is to end here with that code.
    if (exitCode) return *exitCode;
    if (plan.games < 1 || plan.workers < 1) throw std::runtime_error("--games and --jobs must be at least 1");

    plan.locations = AllLocations(plan.options);
    // 0 stands for every location. An unknown number empties the list and is reported next.
    if (location != 0) std::erase_if(plan.locations, [location](int other) { return other != location; });
    if (plan.locations.empty()) throw std::runtime_error(fmt::format("there is no location {}", location));

    // The game flushes every save, which would keep the bot waiting for the disk.
    if (access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", false);

    // Real time, as against the game's clock that the results use; PrintPace compares the two.
    const auto start = std::chrono::steady_clock::now();
    const auto results = Survey(plan, ProgressPrinter(plan.locations.size() * plan.games));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    double playedSeconds = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const Summary summary(results[i], plan.firstSeed);
        playedSeconds += summary.seconds;
        json ? PrintJson(plan.locations[i], summary) : PrintRow(plan.locations[i], summary);
    }
    PrintPace(playedSeconds, elapsed.count(), plan.workers);
    return 0;
}

}  // namespace
}  // namespace VEY::Brackwell::Bot

int main(int argc, char** argv) {
    try {
        return VEY::Brackwell::Bot::Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brackwell-bot: {}\n", failure.what());
        return 1;
    }
}
