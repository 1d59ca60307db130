// JSON for saves and data files. Objects keep their fields in the order written, so files
// the game rewrites stay diffable and match what a person typed. Parsing never throws.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/Result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Parses `text`; the error names the line, column and what the parser expected.
Result<Json> ParseJson(std::string_view text);

// Writes `json` on one line; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& json);

}  // namespace engine
