/*
 * Appends events to the log as JSON lines. LogEvent takes the current UTC time, has Line build the
 * text, then opens, writes, flushes and closes the file in the same call, so no handle stays open
 * between events.
 */
#include "platform/LocalAnalytics.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/Json.h"
#include "engine/Log.h"

namespace platform {

namespace {

std::string NowUtc() {
    const auto now = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    // Floored to whole seconds because fmt would otherwise print a fraction for %S; the
    // milliseconds follow on their own, so 7 becomes .007.
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", std::chrono::floor<std::chrono::seconds>(now),
                       ms);
}

}  // namespace

std::string LocalAnalytics::Line(const AnalyticsEvent& event, const std::string& utc) {
    nlohmann::ordered_json line;
    line["name"] = event.name;
    // Set first so that an event without a parameter still prints an empty object.
    line["parameters"] = nlohmann::ordered_json::object();
    if (event.parameter)
        line["parameters"][event.parameter->first] = event.parameter->second;
    line["time"] = utc;
    return line.dump();
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    const std::string text = Line(event, NowUtc()) + "\n";
    std::FILE* out = std::fopen(file_.c_str(), "ab");
    bool ok = out != nullptr;
    int error = ok ? 0 : errno;
    if (ok) {
        ok = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
        // Read before fclose, which may overwrite errno.
        if (!ok)
            error = errno;
        // fclose stands left of the && so the file is closed even after a failed write.
        ok = std::fclose(out) == 0 && ok;
    }
    if (ok)
        return;
    if (failed_++ == 0)
        engine::LogError("ANALYTICS: cannot write {} ({}); events are not kept", file_.string(),
                         std::strerror(error));
}

}  // namespace platform
