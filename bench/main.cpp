#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Comparison.h"

namespace {

bool Report(const VEY::Bench::Comparison& comparison) {
    try {
        const double ratio = comparison.Measure();
        const bool isMet = comparison.Wanted.IsMetBy(ratio);
        // To three places, so that a figure just beyond its target does not read as equal to it.
        fmt::print("{:<68} ratio {:8.3f}, target {} {}, {}\n", comparison.Name, ratio,
                   comparison.Wanted.IsCeiling ? "<=" : ">=", comparison.Wanted.Ratio,
                   isMet ? "met" : "missed");
        return isMet;
    } catch (const std::exception& error) {
        fmt::print("{:<68} failed: {}\n", comparison.Name, error.what());
        return false;
    }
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
    int met = 0;
    for (const auto& comparison : VEY::Bench::AllComparisons()) {
        if (comparison.Name.find(filter) == std::string::npos) continue;
        ++measured;
        met += Report(comparison);
        std::fflush(stdout);
    }
    if (measured == 0) fmt::print(stderr, "No comparison has \"{}\" in its name.\n", filter);
    return measured > 0 && met == measured ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brackwell-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
