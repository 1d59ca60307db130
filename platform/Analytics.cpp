/*
 * Keeps the current sink in a function-local static that Get fills on demand and Install replaces.
 */
#include "platform/Analytics.h"

namespace platform {

namespace {

std::unique_ptr<Analytics>& Installed() {
    static std::unique_ptr<Analytics> analytics;
    return analytics;
}

}  // namespace

Analytics& Analytics::Get() {
    std::unique_ptr<Analytics>& analytics = Installed();
    if (!analytics)
        analytics = std::make_unique<RecordingAnalytics>();
    return *analytics;
}

// The previous sink is destroyed here, so a reference taken from Get earlier must not be used
// afterwards.
void Analytics::Install(std::unique_ptr<Analytics> analytics) {
    Installed() = std::move(analytics);
}

void RecordingAnalytics::CheckAndFixDependenciesAsync(std::function<void(int status)> done) {
    ++checks;
    if (deferChecks)
        pending_.push_back(std::move(done));
    else
        done(dependencyStatus);
}

void RecordingAnalytics::AnswerChecks() {
    // Moved out first, so a callback that requests another check queues it for the next call
    // without disturbing this loop.
    std::vector<std::function<void(int)>> answers = std::move(pending_);
    pending_.clear();
    for (auto& done : answers)
        done(dependencyStatus);
}

}  // namespace platform
