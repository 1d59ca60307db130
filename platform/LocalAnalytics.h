// LocalAnalytics: the desktop's analytics: every event appended as one JSON line to a file,
//   {"name":"Level_15_Start","parameters":{},"time":"2026-12-24T11:49:26.123Z"}
// (the data folder's "analytics.jsonl", or the file of --analytics-log). Lines carry only the
// event, its parameters and the wall-clock time in UTC: no id of the player or the machine.
// Each line is written and flushed on its own, so a crash loses at most the line being
// written. A write that fails is logged once ("ANALYTICS: ..."); the game goes on and later
// events are tried again, silently.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Analytics.h"

namespace platform {

class LocalAnalytics final : public Analytics {
public:
    static constexpr char kFileName[] = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void CheckAndFixDependenciesAsync(std::function<void(int status)> done) override { done(0); }
    void LogEvent(const AnalyticsEvent& event) override;

    const std::filesystem::path& file() const { return file_; }
    // Events that could not be written.
    int failedWrites() const { return failed_; }

    // The line for `event` sent at `utc` (ISO 8601 text), without its newline.
    static std::string Line(const AnalyticsEvent& event, const std::string& utc);

private:
    std::filesystem::path file_;
    int failed_ = 0;
};

}  // namespace platform
