#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "Comparison.h"
#include "support/TempFolder.h"

namespace VEY::Bench {
namespace {

/// The loading routine looks for the main data only this often, so it waits once however quick the disk is.
constexpr double kFixedWaitSeconds = 0.05;
constexpr int kRounds = 9;

/// From the start of a program beside this one to its end, with no display and no speakers.
double SecondsToRun(std::vector<std::string> command) {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = posix_spawn(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
    if (status == 0) waitpid(child, &status, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    posix_spawn_file_actions_destroy(&quiet);
    if (status != 0) throw std::runtime_error(fmt::format("{} failed", command[0]));
    return elapsed.count();
}

double StartUpOverBareWindow() {
    const TempFolder data;
    double game = std::numeric_limits<double>::max();
    double bare = game;
    for (int round = 0; round < kRounds; ++round) {
        game = std::min(game, SecondsToRun({"brackwell-bench-intro", "--data-dir", data.Path()}));
        bare = std::min(bare, SecondsToRun({"brackwell-bench-window"}));
    }
    // The floor beside the ratio, for judging how much of the start is the driver's.
    fmt::print("  start-up: game {:.3f} s, bare SDL window {:.3f} s (best of {})\n", game, bare, kRounds);
    return (game - kFixedWaitSeconds) / bare;
}

const Registration kStartUp{
    {"start-up: to the intro's first frame, time over a bare SDL window's", AtMost(1.5),
     StartUpOverBareWindow},
};

}  // namespace
}  // namespace VEY::Bench
