// Logging: one process-wide logger ("dayshift") writing short lines to stderr.
// Callers use Log/LogError with fmt-style arguments and start each message with a
// subsystem prefix ("PREFS: ...") so lines from different parts of the game are easy to tell
// apart. Tests hold a LogCapture to see exactly which lines were written while it lived.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// Writes one already-formatted line at `level`. Control characters are escaped on the way,
// so text from outside (a file name, a key, an argument) can never start a forged line.
void LogLine(LogLevel level, std::string_view text);

// `text` with every control character (newline, tab, ESC, DEL, ...) written as a C escape
// ("\n", "\x1b"): one line, safe to print.
std::string EscapeControl(std::string_view text);

// Writes one info line.
template <class... A>
void Log(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}

// Writes one error line.
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
    LogLine(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace detail {
class CaptureSink;
}

// While alive, records every line logged from any thread. Captures may nest; each records
// everything. A Quiet capture also keeps the console silent until it is destroyed.
class LogCapture {
public:
    enum ConsoleMode { Echo, Quiet };

    // Starts recording; `mode` says whether lines still reach stderr meanwhile.
    explicit LogCapture(ConsoleMode mode = Echo);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines recorded so far; read it when no other thread is logging.
    const std::vector<LogEntry>& Entries() const;
    // True if any recorded line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // Number of recorded lines that contain `fragment`.
    std::size_t Count(std::string_view fragment) const;
    // Forgets the lines recorded so far.
    void Clear();

private:
    std::shared_ptr<detail::CaptureSink> sink_;
    ConsoleMode mode_;
};

}  // namespace engine
