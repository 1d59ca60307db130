/*
 * Sends each line through one shared logger to a fan-out sink, which passes it to the console and
 * to the sink of each living LogCapture. LogLine escapes the text first, so captures record the
 * escaped form, not the raw one. Quiet captures share a counter that switches off the console sink
 * alone, which leaves recording untouched.
 */
#include "engine/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace detail {

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    const std::vector<LogEntry>& Entries() const { return entries_; }

    std::size_t Count(std::string_view fragment) {
        // Takes the mutex that base_sink holds around sink_it_, so no line is added during the
        // count.
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(),
            [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; }));
    }

    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const LogLevel level = msg.level >= spdlog::level::err ? LogLevel::Error : LogLevel::Info;
        // The payload is only a view into the logger's buffer, so the text is copied to outlive
        // the call.
        entries_.push_back({level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::vector<LogEntry> entries_;
};

}  // namespace detail

namespace {

struct LogState {
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> fanout;
    std::shared_ptr<spdlog::logger> logger;
    std::mutex quietMutex;
    int quietCount = 0;
};

// Never destroyed, so lines logged from static destructors still have somewhere to go.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState;
        s->console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s->console->set_pattern("[%H:%M:%S.%e] [%l] %v");
        s->fanout = std::make_shared<spdlog::sinks::dist_sink_mt>();
        s->fanout->add_sink(s->console);
        s->logger = std::make_shared<spdlog::logger>("dayshift", s->fanout);
        s->logger->set_level(spdlog::level::info);
        s->logger->flush_on(spdlog::level::err);
        // Registering a name that is already taken throws, hence the test.
        if (!spdlog::get("dayshift")) {
            spdlog::register_logger(s->logger);
        }
        return s;
    }();
    return *state;
}

void AdjustQuiet(int delta) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.quietMutex);
    s.quietCount += delta;
    // Counting lets Quiet captures overlap: with two alive the count is 2, and the console stays
    // off at 1 until the last one ends.
    s.console->set_level(s.quietCount > 0 ? spdlog::level::off : spdlog::level::trace);
}

}  // namespace

std::string EscapeControl(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed, and UTF-8 bytes from 0x80 up would then be negative and pass
        // for control characters. As unsigned, 0xc3 is kept while 0x1b becomes \x1b.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    out += fmt::format("\\x{:02x}", byte);
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void LogLine(LogLevel level, std::string_view text) {
    const auto spdLevel = level == LogLevel::Error ? spdlog::level::err : spdlog::level::info;
    State().logger->log(spdLevel, EscapeControl(text));
}

LogCapture::LogCapture(ConsoleMode mode)
    : sink_(std::make_shared<detail::CaptureSink>()), mode_(mode) {
    if (mode_ == Quiet) {
        AdjustQuiet(+1);
    }
    State().fanout->add_sink(sink_);
}

LogCapture::~LogCapture() {
    State().fanout->remove_sink(sink_);
    if (mode_ == Quiet) {
        AdjustQuiet(-1);
    }
}

const std::vector<LogEntry>& LogCapture::Entries() const {
    return sink_->Entries();
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

std::size_t LogCapture::Count(std::string_view fragment) const {
    return sink_->Count(fragment);
}

void LogCapture::Clear() {
    sink_->Clear();
}

}  // namespace engine
