#include "engine/Json.h"

namespace engine {

Result<Json> ParseJson(std::string_view text) {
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
