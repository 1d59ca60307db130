// The JSON reader and writer: any text either fails cleanly or reads into a value whose
// written form reads back to the same written form; and any bytes, as a string value (invalid
// UTF-8 included), are written as JSON that reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json holder;
    holder["bytes"] = std::string(text);
    if (!engine::ParseJson(engine::DumpJson(holder)).ok()) {
        std::abort();
    }
    auto parsed = engine::ParseJson(text);
    if (!parsed.ok()) {
        return 0;
    }
    const std::string once = engine::DumpJson(parsed.value());
    auto again = engine::ParseJson(once);
    if (!again.ok() || engine::DumpJson(again.value()) != once) {
        std::abort();
    }
    return 0;
}
