#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace VEY {

/// A small generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// The world's stream for whatever decides the game: deals, rewards, where a frog jumps.
    static Random& ForRules();
    /// The world's stream for what is only seen or heard, so that a new sparkle changes no deal.
    static Random& ForShow();

    /// From `low` up to but not including `high`; `low` when there is nothing between them.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From 0 up to but not including 1.
    float Value();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace VEY
