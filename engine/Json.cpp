/*
 * Turns text into Json and back, reporting bad input as a failed Result. A linear scan checks the
 * nesting before the parser sees the text.
 */
#include "engine/Json.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Where `text` first opens more than kJsonMaxDepth arrays or objects (outside strings), or npos.
size_t TooDeepAt(std::string_view text) {
    // Brackets inside strings do not count, and an escaped quote does not end a string: in "a\"["
    // the bracket is still text.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 512, a text of 513 '[' is refused at byte 512, its last bracket.
            if (++depth > kJsonMaxDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    if (const size_t at = TooDeepAt(text); at != std::string_view::npos) {
        return Result<Json>::Fail(
            fmt::format("invalid JSON: nested deeper than {} levels (byte {})", kJsonMaxDepth, at));
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        return Result<Json>::Fail(std::string("invalid JSON: ") + e.what());
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
