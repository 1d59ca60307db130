// Analytics: where the game's named events go.
//
// A phone's analytics SDK first checks its own dependencies (asynchronously; status 0 means
// all are there), then takes events by name, with at most one string parameter here. One sink
// is installed at start-up and reached through Analytics::Get(); until one is installed, Get()
// installs a RecordingAnalytics that only keeps the events in memory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One event as sent.
struct AnalyticsEvent {
    std::string name;
    std::optional<std::pair<std::string, std::string>> parameter;  // name, value
    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    static Analytics& Get();
    // Makes `analytics` the one Get() returns; nullptr uninstalls.
    static void Install(std::unique_ptr<Analytics> analytics);

    // Checks the SDK's dependencies and calls `done` with the status (0: available).
    virtual void CheckAndFixDependenciesAsync(std::function<void(int status)> done) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

// Keeps every event in memory (tests and runs that keep no analytics).
class RecordingAnalytics final : public Analytics {
public:
    std::vector<AnalyticsEvent> events;
    // What dependency checks answer; with `deferChecks`, nothing until AnswerChecks().
    int dependencyStatus = 0;
    bool deferChecks = false;
    int checks = 0;

    void CheckAndFixDependenciesAsync(std::function<void(int status)> done) override;
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    // Answers every deferred check with `dependencyStatus`.
    void AnswerChecks();

private:
    std::vector<std::function<void(int)>> pending_;
};

}  // namespace platform
