#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>

#include "Comparison.h"
#include "support/TempFolder.h"

namespace VEY::Bench {
namespace {

/// The loading routine looks for the main data only this often, so it waits once however quick the disk is.
constexpr double kFixedWaitSeconds = 0.05;
constexpr int kRounds = 15;

/// Everything that the program wrote to its standard output, up to its end.
std::string ReadAll(int descriptor) {
    std::string text;
    std::array<char, 256> chunk{};
    while (true) {
        const ssize_t got = read(descriptor, chunk.data(), chunk.size());
        if (got == 0 || (got < 0 && errno != EINTR)) return text;
        if (got > 0) text.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

/// From the start of a program beside this one to the first frame that it reports, with no display and no
/// speakers.
double SecondsToFirstFrame(std::vector<std::string> command) {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::array<int, 2> report{};
    if (pipe2(report.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    close(report[1]);
    const std::string shown = status == 0 ? ReadAll(report[0]) : std::string();
    close(report[0]);
    if (status == 0) waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);

    long long shownAt = 0;
    const bool reported =
        std::from_chars(shown.data(), shown.data() + shown.size(), shownAt).ec == std::errc();
    if (status != 0 || !reported) throw std::runtime_error(fmt::format("{} failed", command[0]));
    const std::chrono::duration<double> elapsed =
        std::chrono::steady_clock::time_point(std::chrono::nanoseconds(shownAt)) - start;
    return elapsed.count();
}

double StartUpOverBareWindow() {
    const TempFolder data;
    double game = std::numeric_limits<double>::max();
    double bare = game;
    for (int round = 0; round < kRounds; ++round) {
        game = std::min(game, SecondsToFirstFrame({"brackwell-bench-intro", "--data-dir", data.Path()}));
        bare = std::min(bare, SecondsToFirstFrame({"brackwell-bench-window"}));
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
