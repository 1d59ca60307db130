// Png: writes RGBA pixels (top row first) to a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Result.h"

namespace frontend {

engine::Status WritePng(const std::filesystem::path& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba);

}  // namespace frontend
