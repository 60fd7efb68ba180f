/*
 * Draws 64-bit numbers and narrows them to whole numbers or fractions, with one pair of streams
 * per world, both made from its seed.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace VEY {
namespace {

struct RandomStreams : Service {
    Random rules{World::Current().Seed()};
    Random show{~World::Current().Seed()};
};

}  // namespace

Random& Random::ForRules() {
    return World::Use<RandomStreams>().rules;
}

Random& Random::ForShow() {
    return World::Use<RandomStreams>().show;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the span of two ints may not fit in an int: from -2000000000 to
    // 2000000000 it is 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float Random::Value() {
    constexpr int kBits = 24;  // as many as a float holds exactly
    // The largest result is 16777215 / 16777216, so 1 is never reached.
    return static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits);
}

// SplitMix64, which mixes well even from neighbouring seeds.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace VEY
