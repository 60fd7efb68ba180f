#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Speed is judged by ratios measured within one run, which hold from one machine to the next.
namespace VEY::Bench {

struct Target {
    double Ratio;
    bool IsCeiling;

    bool IsMetBy(double ratio) const { return IsCeiling ? ratio <= Ratio : ratio >= Ratio; }
};

constexpr Target AtLeast(double ratio) {
    return {ratio, false};
}
constexpr Target AtMost(double ratio) {
    return {ratio, true};
}

// For a yardstick, printed to judge the other figures by, which can be neither met nor missed.
inline constexpr std::nullopt_t kNoTarget = std::nullopt;

struct Comparison {
    std::string Name;  // As "subject: what is compared with what"
    std::optional<Target> Wanted;
    std::function<double()> Measure;
};

std::vector<Comparison>& AllComparisons();

// Define one at namespace scope to add a subject's comparisons to the program.
struct Registration {
    Registration(std::initializer_list<Comparison> comparisons);
};

// How many times as fast `ours` runs as `rival`. They take turns and each one's best round counts, so other
// work on the machine hardly matters.
double TimesAsFast(const std::function<void()>& ours, const std::function<void()>& rival);

}  // namespace VEY::Bench
