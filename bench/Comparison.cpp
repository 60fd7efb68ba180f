/*
 * Gathers the comparisons that registrations hand in into one list, and times two pieces of work
 * against each other in short alternating rounds to give a ratio of their speeds.
 */
#include "Comparison.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace VEY::Bench {
namespace {

constexpr int kRounds = 200;
constexpr double kShortestRoundSeconds = 0.0005;

double SecondsPerCall(const std::function<void()>& work, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

}  // namespace

std::vector<Comparison>& AllComparisons() {
    // Being local, the list is built on first use, so a Registration in another source file can
    // add to it before main, whatever order the files are initialised in.
    static std::vector<Comparison> comparisons;
    return comparisons;
}

Registration::Registration(std::initializer_list<Comparison> comparisons) {
    AllComparisons().insert(AllComparisons().end(), comparisons);
}

double TimesAsFast(const std::function<void()>& ours, const std::function<void()>& rival) {
    ours();  // The first call fills caches, and would cut the rounds short.
    // Doubles until a round lasts half a millisecond: work of 3 microseconds gets 256 calls, as
    // 128 take only 384. The rival runs the same number, however long it takes.
    int calls = 1;
    while (SecondsPerCall(ours, calls) * calls < kShortestRoundSeconds) calls *= 2;

    double ourBest = std::numeric_limits<double>::max();
    double rivalBest = ourBest;
    for (int round = 0; round < kRounds; ++round) {
        ourBest = std::min(ourBest, SecondsPerCall(ours, calls));
        rivalBest = std::min(rivalBest, SecondsPerCall(rival, calls));
    }
    return rivalBest / ourBest;
}

}  // namespace VEY::Bench
