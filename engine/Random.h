// Random: the game's one source of chance.
//
// Every random choice (the crowd, footsteps, the look of things) draws from this generator, so
// a run started with the same seed (`dayshift --seed N`) makes the same choices again. Until
// it is seeded it starts from seed 0, which keeps tests repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t seed();
    // A seed from the clock, for runs given none.
    static std::uint64_t ClockSeed();

    // A whole number from 0 to max - 1 (0 when max is 0 or less).
    static int Range(int max);
    // A number from min to max.
    static float Range(float min, float max);

    static std::mt19937_64& Generator();
};

}  // namespace engine
