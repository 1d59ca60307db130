/*
 * Holds one generator and its last seed in a single function-local static that every call shares,
 * so each draw shifts the results of later ones.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

namespace {
struct State {
    std::uint64_t seed = 0;
    std::mt19937_64 generator{0};
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    state().seed = seed;
    state().generator.seed(seed);
}

std::uint64_t Random::seed() {
    return state().seed;
}

std::uint64_t Random::ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int Random::Range(int max) {
    if (max <= 1)
        return 0;
    // The distribution includes both ends, so Range(6) yields 0 to 5. A max of 1 or less returned
    // above without advancing the generator.
    return std::uniform_int_distribution<int>(0, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (!(max > min))
        return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

std::mt19937_64& Random::Generator() {
    return state().generator;
}

}  // namespace engine
