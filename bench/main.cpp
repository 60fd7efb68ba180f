#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "Comparison.h"

namespace {

/// Returns false if it could not be measured or missed its target.
bool Report(const VEY::Bench::Comparison& comparison) {
    try {
        const double ratio = comparison.Measure();
        const auto& wanted = comparison.Wanted;
        // To three places, so that a figure just beyond its target does not read as equal to it.
        fmt::print("{:<68} ratio {:8.3f}, ", comparison.Name, ratio);
        if (!wanted) {
            fmt::print("no target\n");
            return true;
        }
        const bool isMet = wanted->IsMetBy(ratio);
        fmt::print("target {} {}, {}\n", wanted->IsCeiling ? "<=" : ">=", wanted->Ratio,
                   isMet ? "met" : "missed");
        return isMet;
    } catch (const std::exception& error) {
        fmt::print("{:<68} failed: {}\n", comparison.Name, error.what());
        return false;
    }
}

/// In a process of its own, as the game runs: what an earlier subject leaves behind, such as a heap cut into
/// pieces, would otherwise weigh on the next one: after the records' decoding alone, the tornado's figure
/// was 15% higher.
bool ReportAlone(const VEY::Bench::Comparison& comparison) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return Report(comparison);
    if (child == 0) {
        const bool isWell = Report(comparison);
        std::fflush(stdout);
        std::_Exit(isWell ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    if (WIFSIGNALED(status)) fmt::print("{:<68} failed: signal {}\n", comparison.Name, WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Measures Brackwell against its speed targets, and fails if one is missed.");
    std::string filter;
    bool timings = false;
    app.add_option("--filter", filter, "Only what has this text in its name");
    app.add_flag("--timings", timings, "Plain timings instead, for tuning");
    CLI11_PARSE(app, argc, argv);

    if (timings) {
        int nameOnly = 1;
        benchmark::Initialize(&nameOnly, argv);
        return benchmark::RunSpecifiedBenchmarks(filter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    int measured = 0;
    int well = 0;
    for (const auto& comparison : VEY::Bench::AllComparisons()) {
        if (comparison.Name.find(filter) == std::string::npos) continue;
        ++measured;
        well += ReportAlone(comparison);
    }
    if (measured == 0) fmt::print(stderr, "No comparison has \"{}\" in its name.\n", filter);
    return measured > 0 && well == measured ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brackwell-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
