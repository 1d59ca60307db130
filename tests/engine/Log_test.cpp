/*
 * Checks that log messages are formatted, recorded by captures and written to stderr as intended.
 * A LogCapture records what is logged during its lifetime, and its mode decides whether the
 * console still sees the text. The console tests wrap that in the test library's own stderr
 * capture, which has to start before the logging and be read after it.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

TEST(Log, CaptureRecordsLevelAndFormattedText) {
    LogCapture capture(LogCapture::Quiet);
    Log("TEST: {} apples in {}", 3, "the basket");
    LogError("TEST: {} failed", std::string("loading"));

    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Entries()[0].text, "TEST: 3 apples in the basket");
    EXPECT_EQ(capture.Entries()[1].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[1].text, "TEST: loading failed");
    EXPECT_TRUE(capture.Contains("apples"));
    EXPECT_FALSE(capture.Contains("pears"));
    EXPECT_EQ(capture.Count("TEST:"), 2u);

    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(capture.Count("TEST:"), 0u);
}

TEST(Log, NestedCapturesEachRecordUntilDestroyed) {
    LogCapture outer(LogCapture::Quiet);
    {
        LogCapture inner(LogCapture::Quiet);
        Log("TEST: both");
        EXPECT_EQ(inner.Count("TEST: both"), 1u);
    }
    Log("TEST: outer only");
    // The outer capture has its own "both" entry as well as the later one, so nesting does not
    // divert messages from it.
    EXPECT_EQ(outer.Entries().size(), 2u);

    // Starts empty although two messages came before it: a capture holds nothing from before its
    // creation.
    LogCapture later(LogCapture::Quiet);
    EXPECT_TRUE(later.Entries().empty());
}

TEST(Log, QuietCaptureSilencesConsoleOnlyWhileAlive) {
    testing::internal::CaptureStderr();
    {
        LogCapture quiet(LogCapture::Quiet);
        LogCapture echo;  // a nested echoing capture must not re-open the console
        Log("TEST: hushed line");
    }
    {
        LogCapture echo(LogCapture::Echo);
        Log("TEST: echoed line");
    }
    // Logged with no capture alive, so this shows that the console works again and carries the
    // level tag.
    LogError("TEST: plain line");
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(console.find("hushed line"), std::string::npos);
    EXPECT_NE(console.find("echoed line"), std::string::npos);
    EXPECT_NE(console.find("[error] TEST: plain line"), std::string::npos);
}

// Outside text (a file name, a stored key, an argument) cannot add a line of its own.
TEST(Log, ControlCharactersFromOutsideStayOnOneLine) {
    // The shown text is what both control characters and plain text must turn into; the last case
    // proves that UTF-8 and an ordinary backslash pass through unchanged.
    struct Case {
        const char* name;
        std::string outside;
        const char* shown;
    };
    const Case cases[] = {
        {"newline", "save\n[12:00:00.000] [error] forged", "save\\n[12:00:00.000] [error] forged"},
        {"carriage return", "a\rb", "a\\rb"},
        {"tab", "a\tb", "a\\tb"},
        {"terminal escape", "\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {"nul and del", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"plain text and utf-8", "ünïcødé C:\\path", "ünïcødé C:\\path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        {
            LogCapture capture;
            LogError("TEST: cannot save {}", c.outside);
            // The raw newline must not split the message into two entries either.
            ASSERT_EQ(capture.Entries().size(), 1u);
            EXPECT_EQ(capture.Entries()[0].text, std::string("TEST: cannot save ") + c.shown);
        }
        const std::string console = testing::internal::GetCapturedStderr();
        // The single newline allowed is the one that ends the log line itself.
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1);
    }
}

}  // namespace
}  // namespace engine
