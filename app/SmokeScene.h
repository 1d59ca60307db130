// A small engine scene that exercises the frame loop headless until the game's scenes exist.
#pragma once

#include <cstdint>

namespace app {

struct SmokeStats {
    std::uint64_t updates = 0;
    std::uint64_t routineSteps = 0;
    std::uint64_t delayedCalls = 0;
};

// Registers the smoke scene as build index 0 of the current world.
void RegisterSmokeScene(SmokeStats& stats);

}  // namespace app
