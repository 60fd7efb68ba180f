/*
 * Plays many games at once by forking workers that share two counters and an array of results.
 * Each worker draws job numbers from a common counter until they run out, and writes each result
 * into the slot of its job. The parent reports progress until no child is left, then checks that
 * every job was played before it groups the results by location.
 */
#include "bot/Survey.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace VEY::Brackwell::Bot {
namespace {

constexpr std::chrono::milliseconds kProgressInterval{50};

/// An array that stays shared with child processes.
template <class T>
class Shared {
public:
    explicit Shared(std::size_t count) : bytes_(count * sizeof(T)) {
        void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("there is not enough memory for so many games");
        items_ = static_cast<T*>(memory);
        // Must happen before the fork, so that parent and children start from the same values. The
        // destructor unmaps the memory without destroying the items, so T must not own anything.
        std::uninitialized_value_construct_n(items_, count);
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(items_, bytes_); }

    T& operator[](std::size_t index) const { return items_[index]; }

private:
    std::size_t bytes_;
    T* items_;
};

// At the end `taken` runs past the total, as each worker draws one number too many before it
// stops. `played` counts successes alone.
struct Counters {
    std::atomic<std::size_t> taken;
    std::atomic<std::size_t> played;
};

[[noreturn]] void Work(const SurveyPlan& plan, Counters& counters, const Shared<GameResult>& results) {
    // Has the kernel end the worker when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const auto games = static_cast<std::size_t>(plan.games);
    for (std::size_t job = counters.taken++; job < plan.locations.size() * games; job = counters.taken++) {
        // With 200 games for each level, job 450 is the third location and the seed `firstSeed` +
        // 50.
        const int location = plan.locations[job / games];
        const std::uint64_t seed = plan.firstSeed + job % games;
        try {
            results[job] = PlayNewGame(plan.options, location, seed);
            ++counters.played;
        } catch (const std::exception& failure) {
            fmt::print(stderr, "\nlocation {}, seed {}: {}\n", location, seed, failure.what());
        }
    }
    // Leaves without the exit handlers and stream buffers that the child inherited from its
    // parent.
    _exit(0);
}

}  // namespace

std::vector<std::vector<GameResult>> Survey(const SurveyPlan& plan,
                                            const std::function<void(std::size_t)>& onProgress) {
    const auto games = static_cast<std::size_t>(plan.games);
    const std::size_t total = plan.locations.size() * games;
    const Shared<Counters> counters(1);
    const Shared<GameResult> results(total);

    for (int worker = 0; worker < plan.workers; ++worker) {
        if (fork() == 0) Work(plan, counters[0], results);
    }
    // Gives 0 while children run, an id for each one that has ended, and -1 once none is left.
    while (waitpid(-1, nullptr, WNOHANG) >= 0) {
        std::this_thread::sleep_for(kProgressInterval);
        onProgress(counters[0].played);
    }
    // Also catches a worker that died in the middle of a game, since its job was taken but not
    // counted.
    if (counters[0].played != total) {
        throw std::runtime_error(fmt::format("{} of {} games failed", total - counters[0].played, total));
    }

    std::vector<std::vector<GameResult>> byLocation;
    for (std::size_t first = 0; first < total; first += games) {
        byLocation.emplace_back(&results[first], &results[first] + games);
    }
    return byLocation;
}

}  // namespace VEY::Brackwell::Bot
