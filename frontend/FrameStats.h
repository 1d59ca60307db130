// FrameStats: what the last frame cost the GPU, counted by the frontend as it draws. The counts
// depend only on what the scene shows, never on timing, so tests and benchmarks can gate them.
#pragma once

#include <cstdint>

namespace frontend {

struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int shadowMaps = 0;  // drawn afresh (a still view reuses the last one)
};

}  // namespace frontend
