// JSON for saves and data files. Objects keep their fields in the order written, so files
// the game rewrites stay diffable and match what a person typed. Parsing never throws.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/Result.h"

namespace engine {

using Json = nlohmann::ordered_json;

// How deep arrays and objects may nest in a text the reader accepts. Saves and data files
// stay far below it; anything deeper is refused before it reaches the (recursive) writer.
inline constexpr int kJsonMaxDepth = 512;

// Parses `text`; the error names the line, column and what the parser expected, or says that
// the text nests deeper than kJsonMaxDepth.
Result<Json> ParseJson(std::string_view text);

// Writes `json` on one line; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& json);

}  // namespace engine
