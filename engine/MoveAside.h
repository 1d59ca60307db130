// MoveAside: keeping a damaged file out of the way without ever deleting it.
//
// The file gets the name "<name>.corrupt-<date>-<time>" (with "-2", "-3", ... when that is
// taken) in its own folder; nothing is overwritten, so a player or a maintainer can still look
// at what was there.
#pragma once

#include <filesystem>
#include <initializer_list>

#include "engine/Result.h"

namespace engine {

// Moves `path` aside, and each of `sidecars` ("-journal" ...) appended to it along with it;
// the new path of the file itself.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                        std::initializer_list<const char*> sidecars = {});

}  // namespace engine
